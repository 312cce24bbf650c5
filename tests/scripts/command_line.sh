#!/usr/bin/env bash
# The binary's command line: bad options and bad scripts are refused before the
# first frame with one clear line and status 2; a script event that cannot be
# carried out stops the run with status 1; good runs end by themselves.
set -euo pipefail
zorva=$1
data=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# expect STATUS PATTERN ARGS...: the status, and for a failure one stderr line matching PATTERN.
expect() {
  local want=$1 pattern=$2
  shift 2
  local got=0
  "$zorva" "$@" >out.txt 2>err.txt </dev/null || got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: zorva $* exited $got, not $want: $(cat err.txt)" >&2
    failures=$((failures + 1))
  elif [ "$want" != 0 ] && { [ "$(wc -l <err.txt)" != 1 ] || ! grep -q -- "$pattern" err.txt; }; then
    echo "FAIL: zorva $*: wanted one line matching '$pattern', got: $(cat err.txt)" >&2
    failures=$((failures + 1))
  fi
}

script() { printf '%s\n' "$@" >"$work/s.script"; echo "$work/s.script"; }
headless=(--headless --data "$data" --save-dir "$work/save")
mkdir -p taken.png

expect 0 "" --help
expect 0 "" --version
expect 0 "" "${headless[@]}" --frames 3
# Without --data the binary of a build tree plays the source tree's data.
expect 0 "" --headless --save-dir "$work/save" --frames 3
expect 2 "unknown option --fly" --fly
expect 2 "--seed takes a whole number" --seed seven
expect 2 "--frames takes a whole number of 1 or more" --frames 0
expect 2 "--data needs a value" --data
expect 2 "no folder" --headless --data "$work/nowhere"
expect 2 "cannot read the script" "${headless[@]}" --script "$work/missing.script"
expect 2 "s.script:2: unknown event \"jump\"" "${headless[@]}" --script "$(script '0 tap 1 1' '1 jump')"
expect 2 "s.script:1: expected \"tap X Y\"" "${headless[@]}" --script "$(script '0 tap 1')"
expect 2 "is a directory" "${headless[@]}" --script "$(script '0 screenshot taken.png')"
expect 1 "s.script:1: no shown object named \"Nobody\"" \
  "${headless[@]}" --script "$(script '0.5 tap-object Nobody')"
expect 1 "cannot write" "${headless[@]}" --script "$(script '0 dump no/such/folder/d.json')"
# A script without quit ends with its last event when headless.
expect 0 "" "${headless[@]}" --script "$(script '0.25 dump end.json')"
[ -f end.json ] || { echo "FAIL: the dump was not written" >&2; failures=$((failures + 1)); }

[ "$failures" = 0 ] || exit 1
echo "command line: all cases as expected"

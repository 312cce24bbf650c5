#!/usr/bin/env bash
# Hostile paths on the command line: symlink loops, names longer than PATH_MAX,
# folders that cannot be entered, files where folders belong, pipes and devices.
# Each is refused with one clear line and the usual status (2 for a bad value,
# 1 when the game cannot run); none aborts, and none blocks.
set -euo pipefail
zorva=$1
data=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the cases run as another user reach their folders through it
cd "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A folder that cannot be entered stops only a user without root's powers: as root,
# those cases run as nobody.
as_user=()
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  else
    as_user=(none)
  fi
fi
# The other user may not be able to reach the clone (one under a folder of mode 0700):
# the game and its data run from copies in the work folder, which it can enter.
if [ "${#as_user[@]}" -gt 1 ]; then
  cp "$zorva" "$work/zorva"
  cp -r "$data" "$work/e2e-data"
  zorva=$work/zorva
  data=$work/e2e-data
fi

# run [user] ARGS...: runs the game (as the other user with "user"); sets $got. A run
# that does not end is a fault of its own: the guard only keeps the test from hanging.
run() {
  local who=()
  if [ "$1" = user ]; then
    who=("${as_user[@]}")
    shift
  fi
  got=0
  timeout 60 "${who[@]}" "$zorva" "$@" >out.txt 2>err.txt </dev/null || got=$?
}

# expect [user] STATUS PATTERN ARGS...: the status and one stderr line matching PATTERN.
expect() {
  local user=()
  if [ "$1" = user ]; then
    user=(user)
    shift
    if [ "${as_user[*]}" = none ]; then
      echo "skipped (no setpriv to leave root): $*"
      return
    fi
  fi
  local want=$1 pattern=$2
  shift 2
  run "${user[@]}" "$@"
  local shown
  shown=$(printf '%s ' "$@" | cut -c1-160)
  if [ "$got" = 124 ]; then
    fail "zorva $shown did not end"
  elif [ "$got" != "$want" ]; then
    fail "zorva $shown exited $got, not $want: $(head -c 400 err.txt)"
  elif [ "$(wc -l <err.txt)" != 1 ] || ! grep -q -- "$pattern" err.txt; then
    fail "zorva $shown: wanted one line matching '$pattern', got: $(head -c 400 err.txt)"
  fi
}

headless=(--headless --data "$data" --frames 3)
long=$work/$(printf 'deep/%.0s' $(seq 1 1000))end  # longer than PATH_MAX
ln -s loop-b loop-a
ln -s loop-a loop-b
echo "not a folder" >a-file
mkdir -p locked/inner && chmod 000 locked
mkfifo pipe
mkdir -p quiet-data/scenes empty-data
mkfifo quiet-data/scenes/TitleScene.scene
mkdir -p zero-data/scenes && ln -s /dev/zero zero-data/scenes/TitleScene.scene
head -c $((4 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >huge.script

# The save folder.
expect 2 "--save-dir: cannot make the folder .*Too many levels of symbolic links" \
  "${headless[@]}" --save-dir "$work/loop-a"
expect 2 "--save-dir: .*Too many levels of symbolic links" "${headless[@]}" --save-dir "$work/loop-a/save"
expect 2 "--save-dir: .*File name too long" "${headless[@]}" --save-dir "$long"
expect 2 "--save-dir: cannot make the folder \"$work/a-file\"" "${headless[@]}" --save-dir "$work/a-file"
expect 2 "--save-dir: .*Not a directory" "${headless[@]}" --save-dir "$work/a-file/save"
expect user 2 "--save-dir: .*Permission denied" "${headless[@]}" --save-dir "$work/locked/inner"

# The data folder.
expect 2 "--data: no folder .*Too many levels of symbolic links" --headless --data "$work/loop-a"
expect 2 "--data: no folder .*File name too long" --headless --data "$long"
expect 2 "--data: no folder \"$work/a-file\"" --headless --data "$work/a-file"
expect user 2 "--data: no folder .*Permission denied" --headless --data "$work/locked/inner"
expect 1 "TitleScene.scene:0: no such scene file" --headless --data "$work/empty-data" --save-dir save
expect 1 "TitleScene.scene:0: cannot read the file: is a pipe" \
  --headless --data "$work/quiet-data" --save-dir save
expect 1 "TitleScene.scene:0: cannot read the file: is a device" \
  --headless --data "$work/zero-data" --save-dir save

# Scripts, and the files they and the frame log write.
expect 2 "/dev/zero: cannot read the script: is a device, not a file" \
  "${headless[@]}" --save-dir save --script /dev/zero
expect 2 "pipe: cannot read the script: is a pipe, not a file" \
  "${headless[@]}" --save-dir save --script "$work/pipe"
expect 2 "huge.script: cannot read the script: larger than 4 MiB" \
  "${headless[@]}" --save-dir save --script "$work/huge.script"
expect 2 "cannot read the script: Too many levels of symbolic links" \
  "${headless[@]}" --save-dir save --script "$work/loop-a"
expect 2 "cannot read the script: File name too long" "${headless[@]}" --save-dir save --script "$long"
echo "0.1 dump $work/pipe.json" >dump.script
mkfifo pipe.json
expect 2 "dump.script:1: \"$work/pipe.json\" is not a regular file" \
  "${headless[@]}" --save-dir save --script "$work/dump.script"
expect 1 "--frame-log: cannot write \"$work/pipe\": a pipe with no reader" \
  "${headless[@]}" --save-dir save --frame-log "$work/pipe"
# A pipe with a reader is a good log: it gets every line and never an end before the last.
mkfifo read-pipe
timeout 60 cat read-pipe >read-pipe.txt &
reader=$!
run --headless --data "$data" --frames 5 --save-dir save --frame-log "$work/read-pipe"
wait "$reader" || fail "the pipe's reader ended with $?"
[ "$got" = 0 ] && [ "$(wc -l <read-pipe.txt)" = 6 ] ||
  fail "a frame log into a read pipe: status $got, $(wc -l <read-pipe.txt) lines, not 6: $(cat err.txt)"
expect 1 "--frame-log: cannot write \"/dev/full\"" "${headless[@]}" --save-dir save --frame-log /dev/full
expect 1 "--frame-log: cannot write .*File name too long" "${headless[@]}" --save-dir save --frame-log "$long"

# Values and words no game takes; and the save tool on files that are no save.
expect 2 "--seed takes a whole number" --seed 99999999999999999999999
expect 2 "--frames takes a whole number" --frames -1
expect 2 "unknown option" "$(printf '\377\376--x')"
expect 2 "--save-dir needs a value" --save-dir ""
for target in /dev/zero "$work/pipe" "$work/loop-a" "$long"; do
  run save show "$target"
  if [ "$got" = 124 ] || [ "$got" -ge 128 ]; then
    fail "zorva save show $(echo "$target" | cut -c1-80) ended with $got: $(head -c 300 err.txt)"
  fi
done

[ "$failures" = 0 ] || exit 1
echo "hostile paths: every case refused with its reason, none aborted or blocked"

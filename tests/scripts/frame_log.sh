#!/usr/bin/env bash
# --frame-log: a headless run on the end-to-end fixture logs every frame once, in
# order, on the monotonic clock, with the scene it showed (the title, then the main
# menu its timer opens); a log that cannot be written stops the game at once.
set -euo pipefail
zorva=$1
data=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$zorva" --headless --data "$data" --save-dir "$work/save" --frames 90 \
  --frame-log "$work/frames.tsv" >/dev/null || fail "the run failed"
log=$work/frames.tsv

[ "$(head -1 "$log")" = "$(printf '# frame\tend_ns\tstep_us\tupdate_us\tpresent_us\tcpu_us\tinterval_us\topened\tscene\tshown')" ] ||
  fail "unexpected header: $(head -1 "$log")"
awk -F'\t' '
  NR == 1 { next }
  NF != 10 { print "line " NR " has " NF " fields"; bad = 1; exit }
  $1 != NR - 1 { print "line " NR " is frame " $1; bad = 1; exit }
  NR == 2 && ($2 <= 0 || $7 != 0) { print "frame 1 ends at " $2 " after " $7 " us"; bad = 1; exit }
  NR > 2 && ($2 <= end || $7 <= 0) { print "frame " $1 " does not end after frame " $1 - 1; bad = 1; exit }
  $3 < $4 || $3 < $5 { print "frame " $1 ": its step is shorter than its update or its present"; bad = 1; exit }
  ($9 != last) != $8 { print "frame " $1 " of " $9 " says opened " $8; bad = 1; exit }
  { end = $2; if ($9 != last) scenes = scenes " " $9; last = $9 }
  END {
    if (bad) exit 1
    if (NR != 91) { print NR - 1 " frames logged, not 90"; exit 1 }
    if (scenes != " TitleScene MainMenuScene") { print "scenes:" scenes; exit 1 }
  }' "$log" || fail "the frame log is wrong"

mkdir "$work/taken.tsv"
status=0
"$zorva" --headless --data "$data" --save-dir "$work/save" --frames 5 \
  --frame-log "$work/taken.tsv" >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] && grep -q -- '--frame-log: cannot write' "$work/err.txt" ||
  fail "an unwritable log gave status $status: $(cat "$work/err.txt")"
echo "frame log: 90 frames in order, title then main menu; an unwritable log is refused"

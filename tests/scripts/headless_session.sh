#!/usr/bin/env bash
# A whole session of the real binary, headless, from the title through a won
# level to the quit dialog, played by a seeded input script; then the save file,
# the screenshots and the dumps are checked, and a second run must match the first.
set -euo pipefail
zorva=$1
here=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

play() {  # play DIR: runs the session with DIR as the working folder
  mkdir -p "$1"
  (cd "$1" && "$zorva" --headless --data "$here" --save-dir save --seed 7 \
      --script "$here/session.script" >out.txt 2>err.txt) ||
    fail "the session exited with $? ($(cat "$1/err.txt"))"
}

play "$work/one"
cd "$work/one"
[ -s err.txt ] && fail "the session wrote errors: $(cat err.txt)"
# The child said Yes in the quit dialog: the one line the game logs then.
grep -qx "working" out.txt || fail "no 'working' line in the log: $(cat out.txt)"

# The level's result and the mode's counter, through the save tool.
"$zorva" save show save/Zorva.dat >save.json
[ "$(jq '.Level1E01' save.json)" = 3 ] || fail "Level1E01 is $(jq '.Level1E01' save.json), not 3"
[ "$(jq '.L1E' save.json)" = 2 ] || fail "L1E is $(jq '.L1E' save.json), not 2"
[ "$(jq '.Level1E02' save.json)" = 0 ] || fail "level 2 has a result it never earned"

# Every screenshot is the canvas, and none is one flat colour.
for shot in title menu levels word challenge won quit; do
  [ -f "$shot.png" ] || fail "no screenshot $shot.png"
  [ "$(identify -format '%wx%h' "$shot.png")" = 1280x720 ] || fail "$shot.png is not 1280x720"
  colours=$(convert "$shot.png" -format '%k' info:)
  [ "$colours" -ge 20 ] || fail "$shot.png looks blank ($colours colours)"
done

drawn() {  # drawn DUMP NAME [TAG]: how many drawn objects of that name (and tag) the dump holds
  jq --arg n "$2" --arg t "${3:-}" \
    '[.objects[] | select(.drawn and .name == $n and ($t == "" or .tag == $t))] | length' "$1"
}
# The presentation: the whole word, its first letter blue.
[ "$(jq -r .scene word.json)" = A1 ] || fail "word.json is not of the level scene"
for l in c a t; do [ "$(drawn word.json $l)" -ge 1 ] || fail "word.json: no letter $l"; done
[ "$(jq -c '[.objects[] | select(.path == "Word/c")][0].tint' word.json)" = "[0,0,1,1]" ] ||
  fail "word.json: the spoken letter c is not blue"
# The challenge: the t is missing from the word, and the four copies are out.
[ "$(jq '[.objects[] | select(.path == "Word/t")][0].drawn' challenge.json)" = false ] ||
  fail "challenge.json: the hidden t is still shown"
for l in c b d t; do
  [ "$(drawn challenge.json $l Clone)" = 1 ] || fail "challenge.json: no copy $l"
done
# Won: the word is whole, three stars earned, the end panel is up.
[ "$(drawn won.json t)" -ge 1 ] || fail "won.json: the t did not come back"
for s in Star1G Star2G Star3G EndPanel Next Replay Menu; do
  [ "$(drawn won.json $s)" = 1 ] || fail "won.json: $s is not shown"
done
# The quit dialog over the paused level.
[ "$(drawn quit.json Yes)" = 1 ] && [ "$(drawn quit.json No)" = 1 ] ||
  fail "quit.json: the quit dialog is not shown"
# The back key paused the game clock at 9 s while the unscaled clock ran on to 9.5 s.
[ "$(jq '.unscaledTime - .time > 0.4' quit.json)" = true ] || fail "quit.json: the game is not paused"

# The same seed and script give the same game, picture for picture.
play "$work/two"
for f in challenge.json won.json; do
  cmp -s "$work/one/$f" "$work/two/$f" || fail "$f differs between two runs"
done
for shot in word challenge won; do
  cmp -s "$work/one/$shot.png" "$work/two/$shot.png" || fail "$shot.png differs between two runs"
done
echo "headless session: level won with 3 stars, L1E 2, quit dialog answered"

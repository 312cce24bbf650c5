#!/usr/bin/env bash
# The level screen of the shipped game in the three difficulties, played by the
# real binary, headless and seeded: Level 1 Easy level 1 until its end panel,
# then home by the level's home button into Level 2 Normal and Level 3 Hard.
# Each challenge must show a slot at exactly the hidden letters' places, and the
# end panel the whole word with no slot. The screenshots are kept in DIR when
# LEVEL_SCREENS_DIR=DIR is set, to be looked at.
# Usage: level_screens.sh ZORVA BUILD_DIR
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir save
echo '{"L1E": 1, "BL1E": 1, "L1N": 1, "L1H": 1, "L2N": 1, "L3H": 1}' |
  "$zorva" save make save/Zorva.dat || fail "save make refused the prepared values"

# The first part, up to the Easy challenge; the second run plays the same part
# the same way, so the letter it taps is the one the first run found hidden.
cat >easy.script <<'EOF2'
4.6   tap-object Level1Easy
5.2   tap-object Level1
10.5  dump easy.json
10.5  screenshot easy.png
EOF2
run() {  # run SCRIPT
  "$zorva" --headless --seed 3 --save-dir save --script "$1" >out.txt 2>err.txt ||
    fail "the game exited with $? ($(cat err.txt))"
  [ -s err.txt ] && fail "the game wrote errors: $(cat err.txt)"
  return 0
}
(cat easy.script; echo "10.6 quit") >first.script
run first.script
hidden=$(jq -r '[.objects[] | select((.path | test("^Word/[a-z]$")) and (.drawn | not)) | .name][0]' easy.json)
[ -n "$hidden" ] && [ "$hidden" != null ] || fail "Easy: no letter is hidden"

# The praise and the word said again take about 2.2 s; the stars pop in by 2 s after.
cat easy.script - >play.script <<EOF2
10.7  tap-object $hidden Clone
14.7  dump won.json
14.7  screenshot won.png
14.9  tap-object Home
15.9  tap-object Level2Normal
16.5  tap-object Level1
23.2  dump normal.json
23.2  screenshot normal.png
23.4  tap-object Home
24.4  tap-object Level3Hard
25.0  tap-object Level1
32.7  dump hard.json
32.7  screenshot hard.png
33.1  quit
EOF2
run play.script

# Per word letter in reading order: whether it is drawn, then whether its slot is.
places() {  # places DUMP: one line per letter, "LETTER-DRAWN SLOT-DRAWN"
  jq -r '[.objects[] | select(.path | test("^Word/([a-z]|s[0-9]+)$"))] as $w
    | [range(0; $w | length; 2) | "\($w[.].drawn) \($w[. + 1].drawn)"] | .[]' "$1"
}
check_gaps() {  # check_GAPS DUMP SCENE HIDDEN
  [ "$(jq -r .scene "$1")" = "$2" ] || fail "$1 is of $(jq -r .scene "$1"), not $2"
  local gaps=0
  while read -r letter slot; do
    [ "$letter" != "$slot" ] || fail "$1: a letter and its slot are both ${letter/true/drawn}"
    [ "$slot" = true ] && gaps=$((gaps + 1))
  done < <(places "$1")
  [ "$gaps" = "$3" ] || fail "$1: $gaps slots shown, not $3"
  [ "$(jq '[.objects[] | select(.path == "Home" and .drawn)] | length' "$1")" = 1 ] ||
    fail "$1: no home button"
}
check_gaps easy.json A1 1
check_gaps normal.json B1 2
check_gaps hard.json C1 3
[ "$(jq -r .scene won.json)" = A1 ] || fail "won.json is of $(jq -r .scene won.json)"
while read -r letter slot; do
  [ "$letter $slot" = "true false" ] || fail "won.json: the word is not whole, or a slot is left"
done < <(places won.json)
for p in EndPanel/Title EndPanel/Next EndPanel/Star1G; do
  [ "$(jq --arg p $p '[.objects[] | select(.path == $p and .drawn)] | length' won.json)" = 1 ] ||
    fail "won.json: $p is not drawn"
done
for shot in easy won normal hard; do
  [ "$(identify -format '%wx%h' $shot.png)" = 1280x720 ] || fail "$shot.png is not the canvas"
done
if [ -n "${LEVEL_SCREENS_DIR:-}" ]; then cp easy.png won.png normal.png hard.png "$LEVEL_SCREENS_DIR"/; fi
echo "level screens: slots at the hidden letters in Easy, Normal and Hard; the end panel"

#!/usr/bin/env bash
# The shipped game data played end to end by the real binary, headless and
# seeded: the title, the main menu, Level 1 Easy level 1 won with three stars,
# back to the menu, then level 1 of Level 1 Hard (opened in a prepared save)
# won with the whole word hidden. The save file must then hold both results.
# Usage: game_data.sh ZORVA BUILD_DIR
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # the run works in a folder of its own
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# A save as a child would have it once Level 1 Normal's results opened Hard;
# the counters of a first start are in it too, since the menus read the save.
mkdir save
echo '{"L1E": 1, "BL1E": 1, "L1N": 1, "L1H": 1}' | "$zorva" save make save/Zorva.dat ||
  fail "save make refused the prepared values"

# The title hands over at 4 s; the menu panel is open 0.35 s later. "cat" takes
# about 2.4 s to say and stays away 1 s; with --seed 7 Easy hides its t. Hard
# hides every letter of a three-letter word and asks for them left to right.
# Each right answer's praise is under 0.7 s; taps during it would not count.
cat >play.script <<'EOF'
3.5   screenshot title.png
4.6   tap-object Level1Easy
5.2   tap-object Level1
10.4  dump easy-challenge.json
10.7  tap-object t Clone
13.3  dump easy-won.json
13.3  screenshot easy-won.png
13.6  tap-object Menu
14.4  tap-object Level1Hard
15.0  tap-object Level1
20.2  dump hard-challenge.json
20.4  tap-object c Clone
21.4  tap-object a Clone
22.4  tap-object t Clone
25.0  dump hard-won.json
25.0  screenshot hard-won.png
25.2  tap-object Menu
25.8  dump menu.json
26.2  quit
EOF

"$zorva" --headless --seed 7 --save-dir save --script play.script >out.txt 2>err.txt ||
  fail "the game exited with $? ($(cat err.txt))"
[ -s err.txt ] && fail "the game wrote errors: $(cat err.txt)"
[ -s out.txt ] && fail "the game logged: $(cat out.txt)"

drawn() {  # drawn DUMP PATH: whether the object at that path was drawn
  jq -r --arg p "$2" '[.objects[] | select(.path == $p)][0].drawn' "$1"
}
clones() {  # clones DUMP: the names of the drawn choice copies, sorted
  jq -r '[.objects[] | select(.drawn and .tag == "Clone") | .name] | sort | join(" ")' "$1"
}

for dump in easy-challenge easy-won hard-challenge hard-won; do
  [ "$(jq -r .scene $dump.json)" = A1 ] || fail "$dump.json is of $(jq -r .scene $dump.json), not A1"
done
# Easy: only the t is missing; Hard: the whole word, with the c asked for first.
# (A path is made of names, and a letter is named after itself.)
[ "$(drawn easy-challenge.json Word/t)" = false ] || fail "Easy: the t is not hidden"
[ "$(drawn easy-challenge.json Word/c)" = true ] || fail "Easy: the c is hidden too"
for l in c a t; do
  [ "$(drawn hard-challenge.json Word/$l)" = false ] || fail "Hard: the word's $l is shown"
done
[ "$(clones hard-challenge.json | grep -cw c)" = 1 ] || fail "Hard: no copy of c laid out"
for dump in easy-won hard-won; do
  for p in EndPanel/Star1G EndPanel/Star2G EndPanel/Star3G EndPanel/Next EndPanel/Menu; do
    [ "$(drawn $dump.json $p)" = true ] || fail "$dump.json: $p is not drawn"
  done
done
[ "$(jq -r .scene menu.json)" = MainMenuScene ] || fail "the end panel's menu button did not go home"

"$zorva" save show save/Zorva.dat >save.json
expect() {  # expect MEMBER VALUE
  [ "$(jq ".$1" save.json)" = "$2" ] || fail "$1 is $(jq ".$1" save.json), not $2"
}
expect Level1E01 3
expect L1E 2
expect Level1H01 3
expect L1H 2
expect Level1N01 0
expect L1N 1
expect Level1E02 0

for shot in title easy-won hard-won; do
  [ "$(identify -format '%wx%h' $shot.png)" = 1280x720 ] || fail "$shot.png is not the canvas"
done
echo "game data: Level 1 Easy and Level 1 Hard level 1 won with 3 stars, both saved"

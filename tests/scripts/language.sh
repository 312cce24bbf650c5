#!/usr/bin/env bash
# The game shows the texts of its language's catalogue, read from the data folder
# (languages/en/messages.po): a catalogue that words a text anew changes what the game
# shows; a data folder without one shows the built-in English; a broken one is told on the
# log, with its file and line, and the game plays on with the built-in English. Played on
# the shipped data, in a folder of links to it with a catalogue of the test's own.
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shipped=$(cd "$(dirname "$0")/../../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/data/languages/en"
for entry in "$shipped"/*; do
  [ "$(basename "$entry")" = languages ] || ln -s "$entry" "$work/data/"
done
po=$work/data/languages/en/messages.po
# The focus on the corner's button, held there as a finger would be, then Enter: the gate.
cat >"$work/gate.script" <<'END'
6.0 key shift-tab
9.3 key enter
9.6 dump gate.json
9.7 quit
END

# question [CATALOGUE]: plays up to the gate with that catalogue (none without one), the
# game's log in $work/out.txt, and prints the gate's question.
question() {
  rm -rf "$po" "$work/save" "$work/gate.json"
  [ $# = 0 ] || printf '%s' "$1" >"$po"
  (cd "$work" && "$zorva" --headless --seed 5 --data "$work/data" --save-dir save \
    --script gate.script >out.txt 2>err.txt) || fail "the run exited with $?: $(cat "$work/err.txt")"
  jq -r '.objects[] | select(.path == "Gate/Question") | .text' "$work/gate.json"
}

asked=$(question $'msgid "For grown-ups: tap {number}"\nmsgstr "Grown-ups, please tap {number}"\n')
[[ $asked == "Grown-ups, please tap "?* ]] || fail "the catalogue's wording is not shown: \"$asked\""
grep -q "cannot be read" "$work/out.txt" && fail "a good catalogue was told as broken: $(cat "$work/out.txt")"
number=${asked#Grown-ups, please tap }

asked=$(question)
[ "$asked" = "For grown-ups: tap $number" ] || fail "without a catalogue: \"$asked\""

asked=$(question $'# a translator\'s note\nmsgid "For grown-ups: tap {number}"\n')
[ "$asked" = "For grown-ups: tap $number" ] || fail "with a broken catalogue: \"$asked\""
grep -qxF "the texts of English cannot be read: $po:2: msgid without its msgstr; the built-in ones are shown" \
  "$work/out.txt" || fail "the broken catalogue is not told as it should be: $(cat "$work/out.txt")"
echo "language: the catalogue's texts shown, the built-in English without one or with a broken one"

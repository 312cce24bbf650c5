#!/usr/bin/env bash
# A teacher's list played by the real binary, headless and seeded: a three-word list
# imported into a fresh save folder, then from the title through "My words" to the
# list's Easy level 1, won fast enough for three stars, and home. The child's history
# must hold the level's three stars with level 2 open, the level selection must show it
# open, and the save file must be byte for byte the one a run without lists leaves after
# the same walk through the menu. The screenshots are kept in DIR when
# LIST_SESSION_DIR=DIR is set, to be looked at.
# Played with --language es, a Spanish list's words must be said into lists/ID/es/.
# Usage: list_session.sh ZORVA BUILD_DIR
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

run() {  # run SAVE SCRIPT
  "$zorva" --headless --seed 5 --save-dir "$1" --script "$2" >out.txt 2>err.txt ||
    fail "the game exited with $? ($(cat err.txt))"
  [ -s err.txt ] && fail "the game wrote errors: $(cat err.txt)"
  return 0
}
drawn() {  # drawn DUMP PATH: whether the object at PATH is drawn
  jq -r --arg p "$2" '[.objects[] | select(.path == $p)][0].drawn // false' "$1"
}

printf 'cat\ndog\nsun\n' >week.txt
"$zorva" words import week.txt --list "Week 1" --save-dir lists >/dev/null ||
  fail "the list was not imported"
id=$("$zorva" words list --save-dir lists | jq '.lists[0].id')

# The built-in voice speaks a list's words once each, on a thread of its own, from when
# the list is picked; a level waits for its word. Visits to the list's levels until the
# first word is spoken, so that below the level starts when the script says.
cat >voice.script <<'EOF'
4.6   tap-object ToWords
5.4   tap-object Easy
8.0   quit
EOF
for try in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "lists/lists/$id/cat.wav" ] && break
  run lists voice.script
done
[ -s "lists/lists/$id/cat.wav" ] || fail "the voice never said cat"

# Played in Spanish, a list's words are said by Spanish's voice into a folder of its
# own beside the list, never as the English clips: "sol" is a word in both.
printf 'sol\nni\xc3\xb1o\n' >semana.txt
"$zorva" words import semana.txt --list "Semana 1" --language es --save-dir spanish >/dev/null ||
  fail "the Spanish list was not imported"
sid=$("$zorva" words list --save-dir spanish | jq '.lists[0].id')
for try in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "spanish/lists/$sid/es/sol.wav" ] && [ -s "spanish/lists/$sid/es/niño.wav" ] && break
  "$zorva" --headless --seed 5 --language es --save-dir spanish --script voice.script \
    >out.txt 2>err.txt || fail "the game exited with $? in Spanish ($(cat err.txt))"
done
[ -s "spanish/lists/$sid/es/sol.wav" ] && [ -s "spanish/lists/$sid/es/niño.wav" ] ||
  fail "Spanish's voice never said sol and niño into lists/$sid/es/"
[ -e "spanish/lists/$sid/sol.wav" ] && fail "a Spanish word was kept as an English clip"

# To the list's first level and its challenge; the second run plays the same part the
# same way, so the letter it types is the one the first run found hidden.
cat >walk.script <<'EOF'
4.6   tap-object ToWords
5.3   screenshot words.png
5.3   dump words.json
5.4   tap-object Easy
6.2   screenshot levels.png
6.2   dump levels.json
6.3   tap-object Level1
11.7  screenshot challenge.png
11.7  dump challenge.json
EOF
(cat walk.script; echo "11.8 quit") >first.script
run lists first.script
[ "$(jq -r .scene challenge.json)" = "W$id-1" ] || fail "the list's level 1 did not open: $(jq -r .scene challenge.json)"
hidden=$(jq -r '[.objects[] | select((.path | test("^Word/[a-z]$")) and (.drawn | not)) | .name][0]' challenge.json)
[ -n "$hidden" ] && [ "$hidden" != null ] || fail "Easy: no letter is hidden"

# The panel: the list's card with its name and Easy open, Normal and Hard locked.
card=Lists/Words/Card1
[ "$(jq -r --arg p "$card/Name" '[.objects[] | select(.path == $p)][0].text' words.json)" = "Week 1" ] ||
  fail "words.json: the card does not name the list"
for d in Normal Hard; do [ "$(drawn words.json "$card/$d/Lock")" = true ] || fail "$d is not locked"; done
[ "$(drawn words.json "$card/Easy/Lock")" = false ] || fail "Easy is locked"
# The level selection: a button a word, only the first open.
for n in 1 2 3; do [ "$(drawn levels.json "Grid/Level$n")" = true ] || fail "no level $n"; done
[ "$(drawn levels.json Grid/Level4)" = false ] || fail "a fourth level for three words"
[ "$(drawn levels.json Grid/Level1/Lock)" = false ] || fail "level 1 is locked"
[ "$(drawn levels.json Grid/Level2/Lock)" = true ] || fail "level 2 is open before level 1 is won"

# Won at once, then home, back into the list's level selection, home again, and the
# back key's save.
cat walk.script - >play.script <<EOF
11.8  key $hidden
15.5  screenshot won.png
15.5  dump won.json
15.7  tap-object Home
16.7  tap-object ToWords
17.5  tap-object Easy
18.3  dump again.json
18.3  screenshot again.png
18.4  tap-object Back
19.4  key back
19.9  quit
EOF
run lists play.script
for s in Star1G Star2G Star3G; do
  [ "$(jq --arg s $s '[.objects[] | select(.name == $s and .drawn)] | length' won.json)" = 1 ] ||
    fail "won.json: $s is not shown"
done
[ "$(drawn again.json Grid/Level2/Lock)" = false ] || fail "level 2 did not open"
[ "$(drawn again.json Grid/Level3/Lock)" = true ] || fail "level 3 opened too"
for s in 1 2 3; do
  [ "$(drawn again.json Grid/Level1/Star$s)" = true ] || fail "level 1 does not show star $s"
done

# The child's history: three stars in level 1 of Easy, level 2 reached.
history=$(find lists -name history.db | head -n 1)
[ -n "$history" ] || fail "no history.db in the save folder"
stars=$(sqlite3 "$history" "SELECT stars FROM list_levels WHERE list_id = $id AND difficulty = 'E' AND level = 1")
[ "$stars" = 3 ] || fail "history.db holds ${stars:-no} stars for the list's level 1, not 3"
reached=$(sqlite3 "$history" "SELECT reached FROM list_reached WHERE list_id = $id AND difficulty = 'E'")
[ "${reached:-0}" -ge 2 ] || fail "history.db has the list's Easy reached at ${reached:-nothing}"

# Without lists, the same walk through the menu that a child can take: no My words.
cat >plain.script <<'EOF'
4.6   dump plain.json
17.9  key back
18.4  quit
EOF
run plain plain.script
[ "$(drawn plain.json Modes/ToWords)" = false ] || fail "My words is shown without lists"
[ -f lists/Zorva.dat ] || fail "the list's run left no save file"
cmp lists/Zorva.dat plain/Zorva.dat || fail "playing a list changed the save file"

for shot in words levels challenge won again; do
  [ "$(identify -format '%wx%h' $shot.png)" = 1280x720 ] || fail "$shot.png is not the canvas"
done
if [ -n "${LIST_SESSION_DIR:-}" ]; then
  cp words.png levels.png challenge.png won.png again.png "$LIST_SESSION_DIR"/
fi
echo "list session: My words to the list's level 1, three stars, level 2 open, the save file untouched"

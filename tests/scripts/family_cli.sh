#!/usr/bin/env bash
# `zorva children list` and `zorva progress show`: JSON for a parent at a computer, read
# from the save folder the game uses; a child who is not there and bad words fail clearly.
set -euo pipefail
zorva=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
save=$work/save

# A first look makes the first child, who plays on the save folder itself.
"$zorva" children list --save-dir "$save" >"$work/list.json" 2>"$work/err" || fail "list: $(cat "$work/err")"
[ "$(jq '.children | length' "$work/list.json")" = 1 ] || fail "not one child: $(cat "$work/list.json")"
[ "$(jq -r '.children[0].folder' "$work/list.json")" = "$save" ] || fail "the first child's folder"
# With the settings the corner shows, extra help for beginners off at first.
jq -e '.children[0].settings | .homeOnly == false and .beginnerHelp == false' "$work/list.json" \
  >/dev/null || fail "settings: $(jq -c '.children[0].settings' "$work/list.json")"

# Its stars come from its Zorva.dat: two levels of Level 1 Easy.
echo '{"Level1E01": 3, "Level1E02": 2, "L1E": 3}' | "$zorva" save make "$save/Zorva.dat" >/dev/null
"$zorva" progress show 1 --save-dir "$save" >"$work/p.json" || fail "progress show"
jq -e '.modes[0].mode == "Lev1E" and .modes[0].stars == 5 and .modes[0].mostStars == 60' \
  "$work/p.json" >/dev/null || fail "stars: $(jq -c '.modes[0]' "$work/p.json")"
jq -e '.history.levelsPlayed == 0' "$work/p.json" >/dev/null || fail "history"
[ ! -e "$save/history.db" ] || fail "looking made a history file"
# By name too, whatever the case.
"$zorva" progress show "player 1" --save-dir "$save" >/dev/null || fail "by name"

# A name written into the file by something else, not UTF-8: the listing stays JSON for the
# whole family, the bad byte shown as U+FFFD; the child's progress is shown as well.
sqlite3 "$save/family.db" "INSERT INTO children(id, name, avatar, folder) VALUES (2, X'4D69FF61', 'fox', 'children/2')"
for words in "children list" "progress show 2"; do
  # shellcheck disable=SC2086
  "$zorva" $words --save-dir "$save" >"$work/bad.json" 2>"$work/err" || fail "$words: $(cat "$work/err")"
  jq -e '[.children[]?, .child? | select(. != null) | .name] | index("Mi\ufffda") != null' \
    "$work/bad.json" >/dev/null || fail "$words: $(head -c 400 "$work/bad.json")"
done
# A folder or picture of a form the game never writes is shown as the one it plays with,
# inside the save folder, and said.
sqlite3 "$save/family.db" "UPDATE children SET folder = '/etc', avatar = '../../../../etc/passwd' WHERE id = 2"
"$zorva" children list --save-dir "$save" >"$work/list.json" || fail "list with a bad folder"
jq -e --arg in "$save/children/2" '.children[1].folder == $in and .children[1].avatar == "cat"
  and (.problem | test("folder \"/etc\" is not one the game makes"))' "$work/list.json" >/dev/null ||
  fail "a bad folder: $(cat "$work/list.json")"

status=0
"$zorva" progress show Nobody --save-dir "$save" >/dev/null 2>"$work/err" || status=$?
[ "$status" = 1 ] && grep -q 'no child "Nobody"' "$work/err" || fail "an unknown child gave $status"
for words in "children" "children add" "progress show" "progress list 1" "children list --save-dir"; do
  status=0
  # shellcheck disable=SC2086
  "$zorva" $words >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "'zorva $words' exited $status, not 2"
done
echo "family command line: list, progress by id and name, clear failures"

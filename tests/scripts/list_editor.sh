#!/usr/bin/env bash
# The word list editor played by an input script: into the parents' corner by the
# keyboard's way through the gate, a list of three words made on the big letter keys, a
# refused word's message, a file dropped on the window; family.db checked through
# `zorva words list`.
set -euo pipefail
zorva=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$zorva" --headless --seed 5 --save-dir "$work/save" --script "$1" >"$work/out" 2>&1 ||
  fail "$1: $(cat "$work/out")"; }

# The focus on the corner's button (shift-tab from nothing reaches the last button), resting
# there as long as a finger must hold it, then Enter opens the gate.
cat >"$work/gate.script" <<'END'
6.0 key shift-tab
9.3 key enter
9.6 dump gate.json
9.7 quit
END
(cd "$work" && run gate.script)
question=$(jq -r '.objects[] | select(.path == "Gate/Question") | .text' "$work/gate.json")
# The number asked for is written in words ("forty-seven"): its digits pick the answer.
words=${question##* }
ones=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen
  fifteen sixteen seventeen eighteen nineteen)
tens=(_ _ twenty thirty forty fifty sixty seventy eighty ninety)
number=
for i in "${!ones[@]}"; do [ "$words" = "${ones[$i]}" ] && number=$i; done
for t in 2 3 4 5 6 7 8 9; do
  [ "$words" = "${tens[$t]}" ] && number=$((t * 10))
  for o in 1 2 3 4 5 6 7 8 9; do [ "$words" = "${tens[$t]}-${ones[$o]}" ] && number=$((t * 10 + o)); done
done
[ -n "$number" ] || fail "no number in \"$question\""
answer=$(jq -r --arg n "$number" \
  '.objects[] | select(.path | test("^Gate/A[1-4]/Label$")) | select(.text == $n) | .path' \
  "$work/gate.json" | cut -d/ -f2)
[ -n "$answer" ] || fail "no answer $number among the gate's buttons"

printf 'sun\nmoon\n\nstar\n' >"$work/Night Sky.txt"
printf 'sun\n\x00\x01\x02\n' >"$work/photo.txt"
cat >"$work/lists.script" <<END
6.0 key shift-tab
9.3 key enter
9.6 tap-object $answer
10.0 tap-object Lists
10.2 tap-object New
10.4 tap-object f
10.5 tap-object a
10.6 tap-object r
10.7 tap-object m
10.8 tap-object Ok
11.0 tap-object c
11.1 tap-object o
11.2 tap-object w
11.3 tap-object Ok
11.6 tap-object AddWord
11.8 tap-object p
11.9 tap-object i
12.0 tap-object g
12.1 tap-object Ok
12.4 tap-object AddWord
12.6 key y
12.7 key a
12.8 key k
12.9 tap-object Ok
13.2 screenshot three.png
13.3 tap-object AddWord
13.5 tap-object c
13.6 tap-object o
13.7 tap-object w
13.8 tap-object Ok
14.0 dump refused.json
14.1 tap-object Cancel
14.3 drop "Night Sky.txt"
14.5 dump dropped.json
14.6 drop photo.txt
14.8 dump photo.json
15 quit
END
(cd "$work" && run lists.script)
text() { jq -r --arg p "$2" '.objects[] | select(.path == $p) | .text' "$work/$1"; }
[ "$(text refused.json Keyboard/Message)" = '"cow" is in the list twice' ] ||
  fail "refused word: $(text refused.json Keyboard/Message)"
[ "$(text dropped.json ListsPage/Editor/Name)" = "Night Sky" ] || fail "dropped: $(text dropped.json ListsPage/Message)"
text photo.json ListsPage/Message | grep -q "photo.txt: line 2: this is not a text file" ||
  fail "photo: $(text photo.json ListsPage/Message)"

"$zorva" words list --save-dir "$work/save" >"$work/list.json" || fail "words list"
jq -e '.lists | length == 2
  and .[0].name == "Farm" and .[0].words == ["cow", "pig", "yak"]
  and .[0].wordPictures == {"cow": "", "pig": "", "yak": ""}
  and .[1].name == "Night Sky" and .[1].words == ["sun", "moon", "star"]' \
  "$work/list.json" >/dev/null || fail "family.db: $(cat "$work/list.json")"
for w in cow pig yak; do
  [ -s "$work/save/lists/1/$w.wav" ] || fail "no clip of $w"
done
echo "list editor: a list made on the keys, a refused word, a dropped file and a refused one"

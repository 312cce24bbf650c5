#!/usr/bin/env bash
# Seeded headless sessions of a zorva binary, with everything they leave written into
# one folder, so that two builds (before and after a change) can be compared with
#   diff -r OUTDIR-BEFORE OUTDIR-AFTER
# Run twice on the same binary, the two folders are the same byte for byte.
#
# Usage: tools/compare-sessions.sh ZORVA_BINARY OUTDIR
#   ZORVA_BINARY  the game to play (its own data/ is the shipped data played)
#   OUTDIR        a folder that is missing or empty; one subfolder a session in it
# The fixture, the tour and the scripts come from the tree this script is in, so both
# binaries of a comparison play the same ones.
#
# The sessions (each in a fresh save folder; see the scripts below for the scenes):
#   e2e/        tests/fixtures/e2e/session.script on the fixture's data, seed 7, as
#               tests/scripts/headless_session.sh plays it
#   data-walk/  the shipped data as tests/scripts/game_data.sh walks it, seed 7
#   data-tour/  the shipped data, from the title through one round of
#               bench/sessions/data-tour.txt (two results screens), seed 7
#   children/   two children added in the parents' corner, one picked on "Who is
#               playing?", a level played, quit; then a second start, which opens
#               on "Who is playing?", the other one picked and a level played; seed 5
#   list/       a word list imported with `zorva words import` and its Easy level 1
#               won, as tests/scripts/list_session.sh plays it; seed 5
#
# Kept for each run: the input script, every dump JSON and screenshot PNG, the game's
# stdout and stderr and its exit status; for each session the save folders' files
# (Zorva.dat as bytes, with `zorva save show` beside it as Zorva.dat.json, and word
# list clips), each SQLite file as its `.dump` (FILE.db.sql, the .db itself is not
# kept), and the JSON of the command-line tools run on the save folder.
#
# What differs between two runs of the same binary is normalised here:
#   - history.db's levels.played_at is the wall clock (UTC) when a level was played:
#     its value becomes 'YYYY-MM-DD hh:mm:ss' in the SQL dump, and the day of the
#     day_totals kept from it 'YYYY-MM-DD'.
#   - `zorva progress show` lists the days played (from played_at): every date in its
#     JSON becomes YYYY-MM-DD. (A session that runs across midnight UTC would still show
#     two days where another shows one.)
#   - Runs work in a temporary folder with relative paths only, so no absolute path
#     of the run's own reaches the outputs (`words list` and `children list` print the
#     save folder as given).
#   - The word list's clips are made by a thread of their own, so the list session
#     first starts the game on the list until every clip is there, as
#     list_session.sh does; how many starts that takes varies, and those starts keep
#     nothing.
# Ids (children, lists, history rows) come out the same in a fresh save folder.
#
# Exits 1 if a run failed (the outputs are written all the same, with its status).
set -euo pipefail

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
case ${1:-} in -h | --help) usage; exit 0 ;; esac
[ $# -eq 2 ] || { usage >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$1" ] && [ -f "$1" ] || { echo "compare-sessions: $1 is not an executable file" >&2; exit 2; }
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
for need in sqlite3 jq; do
  command -v "$need" >/dev/null || { echo "compare-sessions: $need is missing" >&2; exit 2; }
done
mkdir -p "$2"
out=$(cd "$2" && pwd)
[ -z "$(ls -A "$out")" ] || { echo "compare-sessions: $out is not empty" >&2; exit 2; }
fixture=$root/tests/fixtures/e2e
tour=$root/bench/sessions/data-tour.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
note() { echo "compare-sessions: $*" >&2; }

# session NAME: a fresh working folder for the session, made the current one.
session() {
  mkdir -p "$work/$1"
  cd "$work/$1"
}

# play RUN SEED SAVE SCRIPT [OPTIONS...]: one headless run from the current folder;
# RUN.stdout.txt, RUN.stderr.txt and RUN.status keep what it said and how it ended.
play() {
  local run=$1 seed=$2 save=$3 script=$4
  shift 4
  local status=0
  "$zorva" --headless --seed "$seed" --save-dir "$save" --script "$script" "$@" \
    >"$run.stdout.txt" 2>"$run.stderr.txt" </dev/null || status=$?
  echo "$status" >"$run.status"
  # The fixture's messages name it by this tree's path: two clones compare equal.
  sed -i "s#$root/#TREE/#g" "$run.stdout.txt" "$run.stderr.txt"
  if [ "$status" != 0 ]; then
    note "$(basename "$PWD")/$run exited with $status: $(tail -1 "$run.stderr.txt")"
    failed=1
  fi
  return 0
}

# tool FILE ARGS...: a command-line tool of the game, its JSON kept in FILE.
tool() {
  local file=$1
  shift
  local status=0
  "$zorva" "$@" >"$file" 2>"$file.stderr.txt" </dev/null || status=$?
  if [ "$status" != 0 ]; then
    echo "exit status $status" >>"$file.stderr.txt"
    note "$(basename "$PWD"): zorva $* exited with $status"
    failed=1
  fi
  return 0
}

# The SQL of a SQLite file, with the wall clock's column normalised.
sql_dump() {
  sqlite3 -readonly "$1" .dump |
    sed -E "s/^(INSERT INTO levels VALUES\([0-9]+,)'[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}'/\1'YYYY-MM-DD hh:mm:ss'/
            s/^(INSERT INTO day_totals VALUES\()'[0-9]{4}-[0-9]{2}-[0-9]{2}'/\1'YYYY-MM-DD'/"
}

# keep NAME: the session's folder into OUTDIR/NAME, each save file read out beside itself.
keep() {
  local from=$work/$1 to=$out/$1 f rel
  while IFS= read -r -d '' f; do
    rel=${f#"$from"/}
    mkdir -p "$to/$(dirname "$rel")"
    case $f in
      *.db) sql_dump "$f" >"$to/$rel.sql" ;;
      *.db-journal | *.db-wal | *.db-shm) note "$1: $rel was left behind"; cp "$f" "$to/$rel" ;;
      *)
        cp "$f" "$to/$rel"
        if [ "$(basename "$f")" = Zorva.dat ]; then
          (cd "$from" && "$zorva" save show "$rel" >"$to/$rel.json" 2>&1) ||
            { note "$1: save show $rel failed"; failed=1; }
        fi
        ;;
    esac
  done < <(find "$from" -type f -print0 | sort -z)
  cd "$work"
}

# The capture lines of a scene: a screenshot and a dump named alike.
shot() { printf '%s screenshot %s.png\n%s dump %s.json\n' "$1" "$2" "$1" "$2"; }

# ---- 1. The fixture's session: title, menu, level selection, level A1 won after one
# wrong tap, the back key's quit dialog, Yes.
session e2e
cp "$fixture/session.script" session.script
play session 7 save session.script --data "$fixture"
keep e2e

# ---- 1. The shipped data as game_data.sh walks it: a save in which Level 1 Hard is
# open; the title, Level 1 Easy level 1 won (the t of "cat"), the menu, Level 1 Hard
# level 1 won with the whole word hidden, the menu.
session data-walk
mkdir save
echo '{"L1E": 1, "BL1E": 1, "L1N": 1, "L1H": 1}' | "$zorva" save make save/Zorva.dat >/dev/null
cat >walk.script <<'EOF'
3.5   screenshot title.png
4.6   tap-object Level1Easy
5.2   tap-object Level1
8.9   dump easy-challenge.json
9.2   tap-object t Clone
11.2  dump easy-won.json
11.2  screenshot easy-won.png
11.5  tap-object Menu
12.3  tap-object Level1Hard
12.9  tap-object Level1
16.6  dump hard-challenge.json
16.8  tap-object c Clone
17.8  tap-object a Clone
18.8  tap-object t Clone
20.8  dump hard-won.json
20.8  screenshot hard-won.png
21.0  tap-object Menu
21.6  dump menu.json
22    quit
EOF
play walk 7 save walk.script
keep data-walk

# ---- 1. The shipped data's tour, once, in a save with every mode and level open as
# tools/bench-app.sh makes it: the title and main menu, then the round of
# data-tour.txt from its "#@ start" on (the bonus panel, the quit dialog over the
# menu, Level 1 Hard level 20 won and its results screen, Level 2 Normal level 5, level
# 6 with the quit dialog, replayed, Bonus Level 1 Easy's selection and back, its level
# 10 won and its results screen), then its "#@ finish" lines (the back key, Yes).
# Captures, in the round's own time, just before the tour's next tap:
session data-tour
mkdir save
for counter in L1E L1N L1H L2E L2N L2H L3E L3N L3H BL1E BL1N BL1H BL2E BL2N BL2H \
  BL3E BL3N BL3H BL4E BL4N BL4H; do echo "\"$counter\": 21"; done |
  paste -sd, | sed 's/^/{/; s/$/}/' | "$zorva" save make save/Zorva.dat >/dev/null
{
  shot 1.9 01-bonus
  shot 5.9 02-quit-menu
  shot 9.4 03-levels-l1h
  shot 11.9 04-challenge-l1h20
  shot 40.4 05-won-l1h20
  shot 47.4 06-results-l1
  shot 51.9 07-levels-l2n
  shot 54.4 08-challenge-l2n5
  shot 75.4 09-won-l2n5
  shot 77.9 10-quit-l2n6
  shot 100.9 11-won-l2n6
  shot 124.4 12-won-l2n6-replay
  shot 130.9 13-levels-bl1e
  shot 136.9 14-levels-bl1e-again
  shot 153.4 15-won-bl1e10
  shot 160.4 16-results-bl1
  shot 162.4 17-menu
  shot 163.4 18-quit-end
} >captures.txt
{
  shot 3.5 00-title
  shot 6.0 00-menu
  awk -v start_line="$(grep -m1 '^#@ start ' "$tour")" '
    function rest(line, skip) {
      for (k = 0; k < skip; k++) sub(/^[ \t]*[^ \t]+/, "", line)
      sub(/^[ \t]+/, "", line)
      return line
    }
    BEGIN { split(start_line, s, " "); start = s[3] }
    FILENAME != ARGV[1] { printf "%.2f %s\n", start + $1, rest($0, 1); next }  # captures
    $1 == "#@" && $2 == "finish" { nf++; ft[nf] = $3; fe[nf] = rest($0, 3); next }
    /^[ \t]*(#|$)/ { next }
    { at = start + $1; printf "%.2f %s\n", at, rest($0, 1); if (at > last) last = at }
    END { for (i = 1; i <= nf; i++) printf "%.2f %s\n", last + 1 + ft[i], fe[i] }
  ' "$tour" captures.txt
} >tour.script
rm captures.txt
play tour 7 save tour.script
keep data-tour

# ---- 2. Two children. Into the parents' corner the keyboard's way (the focus on its
# button for the three seconds a finger would hold it, then Enter), so the gate's
# question must be read first: a run up to the gate, whose answer is looked up in its
# dump as tests/scripts/list_editor.sh does. The same seed and the same events before
# the gate ask the same question in the next run.
session children
cat >gate.script <<'EOF'
6.0 key shift-tab
9.3 key enter
9.6 dump gate.json
9.7 quit
EOF
play gate 5 save gate.script
question=$(jq -r '.objects[] | select(.path == "Gate/Question") | .text' gate.json 2>/dev/null || true)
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
answer=$(jq -r --arg n "$number" \
  '.objects[] | select(.path | test("^Gate/A[1-4]/Label$")) | select(.text == $n) | .path' \
  gate.json 2>/dev/null | cut -d/ -f2 || true)
if [ -z "$answer" ]; then
  note "children: no answer to the gate's \"$question\""
  failed=1
  answer=A1
fi
# The gate was only looked at: the real run starts from a fresh save folder again.
rm -rf save
# The title, the menu with one child, the gate, the corner on Player 1's progress,
# "+ Add" and the name keyboard, Sam typed and added, Ada added, home: the menu now shows
# the picture of the child playing; a tap on it opens "Who is playing?", Sam is picked,
# Level 1 Easy level 1 is played (the four choice tiles tapped in turn, 1.5 s apart,
# on their tops as bench/sessions/data-tour.txt taps them), the end panel's Menu, the
# back key and Yes. Names are typed with the keys: a tap on a key's name could reach
# the progress page's letters under the keyboard.
{
  shot 3.5 family/01-title
  shot 5.9 family/02-menu
  cat <<EOF
6.0  key shift-tab
9.3  key enter
$(shot 9.6 family/03-gate)
9.7  tap-object $answer
$(shot 10.3 family/04-corner)
10.4 tap-object Add
$(shot 10.7 family/05-keyboard)
10.8 key s
10.9 key a
11.0 key m
$(shot 11.1 family/06-typed)
11.2 tap-object Ok
$(shot 11.6 family/07-sam-added)
11.7 tap-object Add
12.0 key a
12.1 key d
12.2 key a
12.3 tap-object Ok
$(shot 12.7 family/08-ada-added)
12.8 tap-object Home
$(shot 14.0 family/09-menu-two)
14.1 tap-object Who
$(shot 14.8 family/10-who)
14.9 tap-object Child2
$(shot 16.0 family/11-menu-sam)
16.1 tap-object Level1Easy
16.8 tap-object Level1
$(shot 20.5 family/12-challenge)
20.8 tap 251 500
22.3 tap 510 500
23.8 tap 770 500
25.3 tap 1029 500
$(shot 27.6 family/13-won)
27.8 tap-object Menu
$(shot 28.6 family/14-menu-after)
28.7 key back
$(shot 29.2 family/15-quit)
29.3 tap-object Yes
40   quit
EOF
} >family.script
mkdir family
play family 5 save family.script
# The second start: two or more children, so the title hands over to "Who is playing?";
# Ada is picked, level 1 of Level 1 Easy played the same way, the menu, the back key, Yes.
{
  shot 3.5 again/01-title
  cat <<EOF
$(shot 4.9 again/02-who)
5.0  tap-object Child3
$(shot 6.1 again/03-menu-ada)
6.2  tap-object Level1Easy
6.9  tap-object Level1
$(shot 10.6 again/04-challenge)
10.9 tap 251 500
12.4 tap 510 500
13.9 tap 770 500
15.4 tap 1029 500
$(shot 17.7 again/05-won)
17.9 tap-object Menu
$(shot 18.7 again/06-menu-after)
18.8 key back
$(shot 19.3 again/07-quit)
19.4 tap-object Yes
30   quit
EOF
} >again.script
mkdir again
play again 5 save again.script
tool children-list.json children list --save-dir save
for child in 1 2 3; do
  tool "progress-$child.json" progress show "$child" --save-dir save
  sed -i -E 's/\b[0-9]{4}-[0-9]{2}-[0-9]{2}\b/YYYY-MM-DD/g' "progress-$child.json"
done
keep children

# ---- 3. A word list, played as tests/scripts/list_session.sh plays it: "Week 1" of
# cat, dog and sun imported into a fresh save folder; the title, "My words", the list's
# Easy level selection, its level 1 to the challenge (a first run, to read which letter
# is hidden), then the same again with that letter typed: won, home, back into the
# list's level selection, home, the back key's quit dialog (its save). Then the same
# walk through the menu without lists, in a save folder of its own.
session list
printf 'cat\ndog\nsun\n' >week.txt
tool import.json words import week.txt --list "Week 1" --save-dir lists
tool words-list.json words list --save-dir lists
id=$(jq '.lists[0].id' words-list.json 2>/dev/null || echo 1)
cat >"$work/voice.script" <<'EOF'
4.6   tap-object ToWords
5.4   tap-object Easy
8.0   quit
EOF
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "lists/lists/$id/cat.wav" ] && [ -s "lists/lists/$id/dog.wav" ] && [ -s "lists/lists/$id/sun.wav" ] && break
  "$zorva" --headless --seed 5 --save-dir lists --script "$work/voice.script" >/dev/null 2>&1 </dev/null || true
done
for w in cat dog sun; do
  [ -s "lists/lists/$id/$w.wav" ] || { note "list: the voice never said $w"; failed=1; }
done
cat >walk.script <<'EOF'
4.6   tap-object ToWords
5.3   screenshot words.png
5.3   dump words.json
5.4   tap-object Easy
6.2   screenshot levels.png
6.2   dump levels.json
6.3   tap-object Level1
10.2  screenshot challenge.png
10.2  dump challenge.json
EOF
mkdir first
(cat walk.script; echo "10.3 quit") | sed 's/ \([a-z]*\)\.\(png\|json\)$/ first\/\1.\2/' >first.script
play first 5 lists first.script
hidden=$(jq -r '[.objects[] | select((.path | test("^Word/[a-z]$")) and (.drawn | not)) | .name][0]' \
  first/challenge.json 2>/dev/null || true)
case $hidden in
  [a-z]) ;;
  *) note "list: no hidden letter in the first run's challenge"; failed=1; hidden=a ;;
esac
cat walk.script - >play.script <<EOF
10.3  key $hidden
14.0  screenshot won.png
14.0  dump won.json
14.2  tap-object Home
15.2  tap-object ToWords
16.0  tap-object Easy
16.8  dump again.json
16.8  screenshot again.png
16.9  tap-object Back
17.9  key back
18.4  quit
EOF
play play 5 lists play.script
cat >plain.script <<'EOF'
4.6   dump plain.json
17.9  key back
18.4  quit
EOF
play plain 5 plain plain.script
keep list

rm -f "$work/voice.script"
if [ "$failed" != 0 ]; then
  note "a run failed; its status is in OUTDIR beside its output"
  exit 1
fi
echo "compare-sessions: sessions of $zorva written to $out"

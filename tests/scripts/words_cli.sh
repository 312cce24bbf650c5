#!/usr/bin/env bash
# `zorva words import/list/remove`: a teacher's list from a text file, shown as JSON and
# removed; bad files fail with status 1 and the line, bad words with status 2.
set -euo pipefail
zorva=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
save=$work/save

printf '\xef\xbb\xbfCat\r\n\r\n  dog  \nsun\n' >"$work/week.txt"
"$zorva" words import "$work/week.txt" --list "Week 1" --save-dir "$save" >/dev/null 2>"$work/err" ||
  fail "import: $(cat "$work/err")"
"$zorva" words list --save-dir "$save" >"$work/list.json" || fail "list"
jq -e '.lists | length == 1 and .[0].name == "Week 1" and .[0].words == ["cat", "dog", "sun"]' \
  "$work/list.json" >/dev/null || fail "listed: $(cat "$work/list.json")"

# Refused with the reason, and nothing saved; a pipe or a device is refused before it is
# read, so neither blocks nor streams (the timeout only keeps a fault from hanging the test).
printf 'cat\nd0g\n' >"$work/bad.txt"
head -c 70000 /dev/zero >"$work/big.txt"
mkfifo "$work/pipe.txt"
ln -s /dev/zero "$work/zero.txt"
for case in "bad.txt|line 2" "big.txt|larger than 64 KiB" "week.txt|already a list" \
  "missing.txt|cannot read" "pipe.txt|is a pipe" "zero.txt|is a device"; do
  file=${case%%|*} says=${case#*|}
  name="Week 1"; [ "$file" = week.txt ] || name="Other"
  status=0
  timeout 20 "$zorva" words import "$work/$file" --list "$name" --save-dir "$save" \
    >/dev/null 2>"$work/err" </dev/null || status=$?
  [ "$status" = 1 ] && grep -q "$says" "$work/err" || fail "$file gave $status: $(cat "$work/err")"
done
[ "$("$zorva" words list --save-dir "$save" | jq '.lists | length')" = 1 ] || fail "a refused file was saved"

# A bad line is quoted escaped and cut short: a carriage return in it cannot send the
# terminal back over the message, and a "list" linked to a secret file shows little of it.
printf 'cat\nsun\rYOU ARE HACKED\n' >"$work/cr.txt"
printf 'root-password: 0123456789abcdefghijklmnopqrstuvwxyz-and-much-more\n' >"$work/secret"
ln -s "$work/secret" "$work/linked.txt"
for case in 'cr.txt|"sun\x0Dyou are hacked"' 'linked.txt|"root-password: 0123456789abcdefghijklmno…"'; do
  file=${case%%|*} says=${case#*|}
  status=0
  "$zorva" words import "$work/$file" --list "Other" --save-dir "$save" >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 1 ] && grep -qF -- "$says" "$work/err" || fail "$file gave $status: $(cat -v "$work/err")"
  ! grep -q $'[\r\033]' "$work/err" || fail "$file: the message holds a control character: $(cat -v "$work/err")"
  ! grep -q 'much-more' "$work/err" || fail "$file: the message shows all of the line"
done
# A name that would reorder or overwrite what is shown is refused; one like a path is not.
for name in $'gnp.\u202Eexe' $'Week\r1' $'\u2067Week'; do
  status=0
  "$zorva" words import "$work/week.txt" --list "$name" --save-dir "$save" >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 1 ] && grep -q "letters, digits and spaces" "$work/err" || fail "the name $(printf %q "$name") gave $status"
done
"$zorva" words import "$work/week.txt" --list "../Week 1/2" --save-dir "$save" >/dev/null ||
  fail "a name like a path"
"$zorva" words remove "../Week 1/2" --save-dir "$save" || fail "removing the name like a path"

for words in "words" "words import $work/week.txt" "words list extra" "words remove" "words import --list"; do
  status=0
  # shellcheck disable=SC2086
  "$zorva" $words >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "'zorva $words' exited $status, not 2"
done

status=0
"$zorva" words remove "nobody" --save-dir "$save" >/dev/null 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "removing an unknown list gave $status"
"$zorva" words remove "week 1" --save-dir "$save" || fail "remove"
[ "$("$zorva" words list --save-dir "$save" | jq '.lists | length')" = 0 ] || fail "not removed"
echo "words command line: import, list, remove, clear failures"

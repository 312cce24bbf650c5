#!/usr/bin/env bash
# `zorva languages list` names the shipped languages with their letters and words; a pack
# that cannot be played is named under "refused" with its file and line, and the game,
# asked to play it, plays English and says so; `zorva words import --language` spells a
# list in that language's letters.
set -euo pipefail
zorva=$1
shipped=$(cd "$(dirname "$0")/../../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$zorva" languages list --save-dir "$work/save" >"$work/list.json" || fail "list"
jq -e '[.languages[].code] == ["en", "es", "fr", "ru"] and (.refused | length == 0)' \
  "$work/list.json" >/dev/null || fail "listed: $(jq -c '[.languages[].code], .refused' "$work/list.json")"
jq -e '.languages[] | select(.code == "es") | (.letters | index("ñ")) and .words == 130 and .clips.shipped > 200' \
  "$work/list.json" >/dev/null || fail "Spanish: $(jq -c '.languages[1] | del(.letters)' "$work/list.json")"
jq -e '.languages[] | select(.code == "ru") | (.letters | length == 33) and (.letters | index("ё"))' \
  "$work/list.json" >/dev/null || fail "Russian's letters: $(jq -c '.languages[3].letters' "$work/list.json")"

# A copy of the data whose Spanish has lost a letter's clip.
mkdir -p "$work/data/languages"
for entry in "$shipped"/*; do
  [ "$(basename "$entry")" = languages ] || ln -s "$entry" "$work/data/"
done
cp -r "$shipped/languages/en" "$shipped/languages/es" "$work/data/languages/"
rm "$work/data/languages/es/voice/letters/n-tilde.ogg"
"$zorva" languages list --data "$work/data" >"$work/broken.json" || fail "list of the broken copy"
jq -e '[.languages[].code] == ["en"] and (.refused[0] | test("languages/es/alphabet.txt:[0-9]+: the letter ñ has no clip"))' \
  "$work/broken.json" >/dev/null || fail "refused: $(jq -c .refused "$work/broken.json")"
"$zorva" --headless --frames 5 --data "$work/data" --save-dir "$work/s2" --language es \
  >"$work/out.txt" 2>"$work/err.txt" || fail "the game did not play on: $(cat "$work/err.txt")"
grep -q 'the language "es" cannot be played: .*n-tilde.ogg; it is not offered' "$work/out.txt" ||
  fail "the broken pack was not told: $(cat "$work/out.txt")"
grep -q 'no language "es" can be played (installed: en); English is played' "$work/err.txt" ||
  fail "English was not said to be played: $(cat "$work/err.txt")"

# A list in Spanish letters, refused in English's.
printf 'niño\nárbol\n' >"$work/es.txt"
"$zorva" words import "$work/es.txt" --list "Clase" --language es --save-dir "$work/save" \
  >"$work/made.json" 2>"$work/err" || fail "import in Spanish: $(cat "$work/err")"
jq -e '.words == ["niño", "árbol"]' "$work/made.json" >/dev/null || fail "made: $(cat "$work/made.json")"
status=0
"$zorva" words import "$work/es.txt" --list "Other" --save-dir "$work/save" >/dev/null 2>"$work/err" || status=$?
[ "$status" != 0 ] || fail "English's letters took niño"
echo "languages: listed, a broken pack refused with its file and line, a list in Spanish letters"

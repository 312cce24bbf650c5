#!/usr/bin/env bash
# The English catalogue (data/languages/en/messages.po) is the game's texts: it holds every
# text the code looks up with Tr and every text a scene file shows (tools/scene_texts.py),
# and no other but the lines the voice clips say (context
# "spoken"), and GNU gettext's msgfmt reads it as our own reader does. The texts are found
# in the code as xgettext finds them. Skipped (77) without the gettext tools.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in xgettext msgcmp msgfmt msggrep msgcat; do
  command -v "$tool" >/dev/null || { echo "no $tool (Debian's gettext): skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
po=$root/data/languages/en/messages.po
fail() { echo "FAIL: $*" >&2; exit 1; }

msgfmt --check -o /dev/null "$po" 2>"$work/msgfmt.txt" || fail "msgfmt: $(cat "$work/msgfmt.txt")"
cd "$root"
find src -name '*.cpp' | sort >"$work/sources.txt"
xgettext --language=C++ --keyword= --keyword=Tr:2 --from-code=UTF-8 \
  -f "$work/sources.txt" -o "$work/code.pot"
[ -s "$work/code.pot" ] || fail "xgettext found no text looked up with Tr"
# The scene files' texts are the catalogue's too.
python3 tools/scene_texts.py data >"$work/scenes.pot"
msgcat --use-first "$work/code.pot" "$work/scenes.pot" -o "$work/all.pot"
mv "$work/all.pot" "$work/code.pot"
# Every text the code asks for is in the catalogue...
msgcmp --use-untranslated "$po" "$work/code.pot" 2>"$work/missing.txt" ||
  fail "texts the code looks up that the catalogue lacks: $(cat "$work/missing.txt")"
# ... and every entry of the catalogue is one the code asks for, or a spoken line.
msggrep --invert-match --msgctxt --regexp='^spoken$' "$po" -o "$work/texts.po"
msgcmp --use-untranslated "$work/code.pot" "$work/texts.po" 2>"$work/stale.txt" ||
  fail "entries of the catalogue no code looks up: $(cat "$work/stale.txt")"
echo "catalogue: $(($(grep -c '^msgid ' "$work/code.pot") - 1)) texts, as the code looks them up"
# Every other language's catalogue says each of English's texts, translated, with the same
# placeholders (msgfmt --check-format finds a placeholder left out only for C formats, so
# the game's own reader, run by the pack tests, checks those), and no text of its own.
for pack in data/languages/*/messages.po; do
  [ "$pack" = "$po" ] || [ "$pack" = data/languages/en/messages.po ] && continue
  msgfmt --check -o /dev/null "$pack" 2>"$work/msgfmt.txt" || fail "$pack: $(cat "$work/msgfmt.txt")"
  msgcmp "$pack" "$po" 2>"$work/missing.txt" ||
    fail "$pack lacks or leaves untranslated: $(cat "$work/missing.txt")"
  msgcmp --use-untranslated "$po" "$pack" 2>"$work/stale.txt" ||
    fail "$pack has entries English has not: $(cat "$work/stale.txt")"
  echo "catalogue: $pack translates every text"
done

#!/usr/bin/env bash
# The letters' pictures are drawn for every letter of every pack: tools/alphabet-letters.py
# measures, for English and each data/languages/*/alphabet.txt, widths that
# data/pictures/letters/widths.txt holds (English's the game's built-in ones, which
# tests/data/CardData_test.cpp checks), and refuses a letter Andika Bold cannot draw and
# a picture name two packs give to different letters. Skipped (status 77) without
# python3 or the font.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool="$root/tools/alphabet-letters.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: no python3"; exit 77; }
case "$(fc-match -f '%{file}' Andika:bold 2>/dev/null)" in
  *Andika*Bold*) ;;
  *) echo "SKIP: the Andika Bold font is not installed (fonts-sil-andika)"; exit 77 ;;
esac

shopt -s nullglob
alphabets=("$root"/data/languages/*/alphabet.txt)
shopt -u nullglob
python3 "$tool" --widths "$work/widths.txt" --list "$work/letters.tsv" "${alphabets[@]}" 2>"$work/err" ||
  fail "the shipped alphabets: $(cat "$work/err")"
# Every letter measured is drawn with those widths (the pictures may hold more letters, of
# packs still to come).
unmeasured=$(grep -v '^#' "$work/widths.txt" | grep -vxFf "$root/data/pictures/letters/widths.txt" || true)
[ -z "$unmeasured" ] ||
  fail "data/pictures/letters/widths.txt lacks or differs on: $unmeasured (run tools/make-pictures.sh --letters-only)"
[ "$(head -1 "$work/letters.tsv")" = "$(printf 'a\ta\tA')" ] || fail "English is not first"

# A pack of its own letters beside English: its letters listed once, in its order.
mkdir -p "$work/packs/xx" "$work/packs/yy"
printf '# a comment\na A a vowel\n\xc3\xb1 \xc3\x91 n-tilde consonant said=e\xc3\xb1e\n\xd0\xb6 \xd0\x96 cyr-zhe consonant keys=x\nlook-alike a \xc3\xb1\n' \
  >"$work/packs/xx/alphabet.txt"
printf '\xc3\xb1 \xc3\x91 n-tilde consonant\n\xc5\x93 \xc5\x92 oe vowel 0.9 0.95\n' >"$work/packs/yy/alphabet.txt"
python3 "$tool" --widths "$work/w.txt" --list "$work/l.tsv" "$work"/packs/*/alphabet.txt 2>/dev/null ||
  fail "two packs sharing ñ are refused"
[ "$(cut -f1 "$work/l.tsv" | tail -3 | tr '\n' ' ')" = "n-tilde cyr-zhe oe " ] ||
  fail "the packs' letters: $(cut -f1 "$work/l.tsv" | tail -3 | tr '\n' ' ')"
grep -qx "n-tilde 0.608 0.754" "$work/w.txt" || fail "ñ's widths: $(grep n-tilde "$work/w.txt")"

# Refused: a letter of a script Andika has no glyphs for, and one name for two letters.
printf '\xe1\x83\x90 \xe1\xb2\x90 geo-an consonant\n' >"$work/packs/yy/alphabet.txt"
if python3 "$tool" --list "$work/l.tsv" "$work"/packs/*/alphabet.txt 2>"$work/err"; then
  fail "a Georgian letter was taken"
fi
grep -q "no glyph for .* (U+10D0)" "$work/err" || fail "the reason: $(cat "$work/err")"
printf '\xc3\xa9 \xc3\x89 e vowel\n' >"$work/packs/yy/alphabet.txt"
if python3 "$tool" --list "$work/l.tsv" "$work"/packs/*/alphabet.txt 2>"$work/err"; then
  fail "é was taken under e's name"
fi
grep -q "the picture name e is" "$work/err" || fail "the reason: $(cat "$work/err")"
echo "letters' widths measured for English and $((${#alphabets[@]})) packs; bad letters refused"

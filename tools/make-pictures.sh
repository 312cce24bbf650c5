#!/usr/bin/env bash
# Renders the SVG sources in art/ into the PNGs the game shows, in data/pictures/.
#
# Packages this generator needs (the build and the game do not):
#   librsvg2-bin fonts-sil-andika python3, and pngquant optipng to keep the word pictures small
# For regenerating the assets:
#   apt-get install librsvg2-bin fonts-sil-andika python3 pngquant optipng
#
# Most sources render as they are, at the size written in the SVG. A few are templates
# filled in here: the buttons in several colours, the mode buttons with one to three
# pips, the letter tiles, and the logo split into its letters for the intro.
#
# The letters are English's a to z and every letter of each language pack's alphabet
# (data/languages/*/alphabet.txt), each by the name its pictures go by; their widths in
# Andika Bold go to data/pictures/letters/widths.txt (tools/alphabet-letters.py).
#
# Usage: tools/make-pictures.sh [--letters-only] [--languages DIR]
#   --letters-only   draw only the letters' tiles, glyphs and cards, and their widths
#   --languages DIR  the packs' alphabets are DIR/*/alphabet.txt (default data/languages)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/art"
out="$root/data/pictures"
languages="$root/data/languages"
letters_only=false
while [ $# -gt 0 ]; do
  case "$1" in
    --letters-only) letters_only=true ;;
    --languages) languages="${2:?--languages needs a folder}"; shift ;;
    *) echo "usage: tools/make-pictures.sh [--letters-only] [--languages DIR]" >&2; exit 2 ;;
  esac
  shift
done
command -v rsvg-convert >/dev/null || { echo "make-pictures: rsvg-convert is missing (librsvg2-bin)" >&2; exit 1; }
# grep reads all of the list: with -q it would stop early and fail the pipe under pipefail.
fc-list 2>/dev/null | grep "Andika" >/dev/null || { echo "make-pictures: the Andika font is missing (fonts-sil-andika)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Old renders go, so a picture dropped from art/ does not linger; README.md stays.
if $letters_only; then
  find "$out/letters" "$out/cards" -name "*.png" -delete 2>/dev/null || true
  rm -f "$art/cards"/*.svg
else
  find "$out" -name "*.png" -delete 2>/dev/null || true
fi
mkdir -p "$out/letters/glyph" "$out/letters/glyph-capital" "$out/backgrounds" "$out/buttons" "$out/stages"

render() {  # render SOURCE.svg OUT.png
  rsvg-convert --format=png -o "$2" "$1"
}

# Every letter to draw, NAME SMALL CAPITAL a line, tab-separated; refused (and nothing
# more drawn) if Andika Bold lacks one of their characters.
shopt -s nullglob
alphabets=("$languages"/*/alphabet.txt)
shopt -u nullglob
python3 "$root/tools/alphabet-letters.py" --list "$work/letters.tsv" \
  --widths "$out/letters/widths.txt" "${alphabets[@]}"

# The letter tiles: each letter with a dark letter, the plain tile, and the white letters
# alone (for the game to tint, e.g. blue while the letter is spoken), those with a dark
# rim; then the same white, rimmed letters as capitals, for a child who reads those
# first, each named by its letter's name, as the level names the letter it shows.
# A letter holds no character sed or SVG would read (docs/languages.md).
letter() {  # letter TEXT FILL OUTLINE HIDE-TILE OUT.png
  local hide=""
  [ "$4" = yes ] && hide='s|<g id="tile">|<g id="tile" display="none">|'
  sed -e "s/@LETTER@/$1/" -e "s/@GLYPH@/$2/" -e "s/@OUTLINE@/$3/" -e "$hide" \
    "$art/letter-tile.svg" > "$work/t.svg"
  render "$work/t.svg" "$5"
}
while IFS=$'\t' read -r name small capital; do
  letter "$small" "#2A2F4F" none no "$out/letters/$name.png"
  letter "$small" "#FFFFFF" "#2A2F4F" yes "$out/letters/glyph/$name.png"
  letter "$capital" "#FFFFFF" "#2A2F4F" yes "$out/letters/glyph-capital/$name.png"
done < "$work/letters.tsv"
letter "" "#2A2F4F" none no "$out/letters/tile.png"

# The empty place of a hidden letter in a level's word.
render "$art/letter-slot.svg" "$out/letters/slot.png"

# The first-letter cards, for a word of a teacher's list without a picture of its own,
# written by tools/make-card-art.py into art/cards/, each rendered at the size the level
# draws a word's picture (2.6 world units, about 188 canvas pixels at 1280 x 720) and
# squeezed to a palette PNG.
word_size=188
cards() {  # cards NAME: art/NAME/*.svg rendered and squeezed into data/pictures/NAME/
  mkdir -p "$out/$1"
  for svg in "$art/$1"/*.svg; do
    rsvg-convert --format=png -w "$word_size" -h "$word_size" -o "$out/$1/$(basename "$svg" .svg).png" "$svg"
  done
  if command -v pngquant >/dev/null; then
    pngquant --force --skip-if-larger --quality=70-95 --speed 1 --ext .png "$out/$1"/*.png || true
  else
    echo "make-pictures: pngquant is missing: the $1 pictures stay full colour" >&2
  fi
  if command -v optipng >/dev/null; then optipng -quiet -o5 "$out/$1"/*.png; fi
}
python3 "$root/tools/make-card-art.py" "$art/cards" "$work/letters.tsv"
cards cards
if $letters_only; then
  echo "make-pictures: $(wc -l < "$work/letters.tsv") letters' pictures in ${out#"$root"/}"
  exit 0
fi

# Pictures that render as they are: source name -> picture name.
for name in lock star star-empty firework panel-quit panel logo logo-glow logo-sparkle; do
  render "$art/$name.svg" "$out/$name.png"
done
for name in title menu level results; do
  render "$art/bg-$name.svg" "$out/backgrounds/$name.png"
done
for name in back next continue menu replay mute unmute page-next page-previous door play record recording; do
  render "$art/icon-$name.svg" "$out/buttons/icon-$name.png"
done
for name in level1 level2 level3 bonus bonus1 bonus2 bonus3 bonus4; do
  render "$art/stage-$name.svg" "$out/stages/$name.png"
done

# The colours of the buttons: name fill light dark.
colours=(
  "blue   #3FA9F5 #A8DDFF #1F7FCC"
  "green  #5CCB5F #B5EDB0 #33A03A"
  "orange #FF9F1C #FFD08A #E07800"
  "pink   #FF6FA8 #FFC2DA #E0407F"
  "purple #9B6CF0 #D3C0FF #7043C9"
  "yellow #FFD23F #FFF0A8 #E6A800"
  "grey   #B8BCC8 #E6E8EE #8D93A3"
)
fill() {  # fill TEMPLATE OUT.svg FILL LIGHT DARK
  sed -e "s/@FILL@/$3/g" -e "s/@LIGHT@/$4/g" -e "s/@DARK@/$5/g" "$1" > "$2"
}
for entry in "${colours[@]}"; do
  read -r name f l d <<<"$entry"
  fill "$art/button.svg" "$work/b.svg" "$f" "$l" "$d"
  render "$work/b.svg" "$out/buttons/button-$name.png"
  fill "$art/level-button.svg" "$work/l.svg" "$f" "$l" "$d"
  render "$work/l.svg" "$out/buttons/level-$name.png"
done

# The mode buttons: Easy green with one pip, Normal orange with two, Hard pink with three.
pip() { echo "<circle cx=\"$1\" cy=\"146\" r=\"13\"/>"; }
modes=(
  "easy   #5CCB5F #B5EDB0 #33A03A 230"
  "normal #FF9F1C #FFD08A #E07800 210 250"
  "hard   #FF6FA8 #FFC2DA #E0407F 190 230 270"
)
for entry in "${modes[@]}"; do
  read -r name f l d xs <<<"$entry"
  pips=""; for x in $xs; do pips+="$(pip "$x")"; done
  fill "$art/mode-button.svg" "$work/m.svg" "$f" "$l" "$d"
  sed -i "s|@PIPS@|$pips|" "$work/m.svg"
  render "$work/m.svg" "$out/buttons/mode-$name.png"
done

# The logo's letters one by one, each on the logo's own canvas and in its own place,
# so the intro can drop them in one after another and end on logo.png.
for i in 1 2 3 4 5; do
  sed "s|<!--SHOW-->|<style>.part, .deco { display: none } #part$i { display: inline }</style>|" "$art/logo.svg" > "$work/p.svg"
  render "$work/p.svg" "$out/logo-letter$i.png"
done

# The word pictures: art/words/ is written by tools/make-word-art.py from shared parts, then
# each word's card is rendered at the size the level draws it and squeezed like the
# first-letter cards above.
python3 "$root/tools/make-word-art.py" "$art/words"
cards words

# The children's pictures: art/avatars/ is written by tools/make-avatar-art.py from the word
# pictures' animals, and rendered at the size the "who is playing?" screen draws them.
avatar_size=180
python3 "$root/tools/make-avatar-art.py" "$art/avatars"
mkdir -p "$out/avatars"
for svg in "$art/avatars"/*.svg; do
  rsvg-convert --format=png -w "$avatar_size" -h "$avatar_size" -o "$out/avatars/$(basename "$svg" .svg).png" "$svg"
done
if command -v optipng >/dev/null; then optipng -quiet -o5 "$out/avatars"/*.png; fi

count=$(find "$out" -name '*.png' | wc -l)
echo "make-pictures: $count pictures in ${out#"$root"/}"

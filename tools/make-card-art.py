#!/usr/bin/env python3
"""Writes the first-letter cards: one SVG per letter, art/cards/NAME.svg.

Usage: tools/make-card-art.py [OUT_DIR [LETTERS]]   (default: art/cards next to this script)
LETTERS is a list of tools/alphabet-letters.py (--list): NAME, small and capital form a
line; without it, a to z. Standard library only; needs the Andika font installed
(fc-match finds it).
tools/make-pictures.sh renders the SVGs into data/pictures/cards/.

A word of a teacher's list without a picture of its own shows the card of its first
letter: the word pictures' card (tools/make-word-art.py), a pastel disc, and the letter
in bold Andika, lower case, filled in one of the buttons' colours with the dark outline.
Each letter's ink is centred on the card, read from the font's own outlines, so "g" and
"l" sit as centred as "o".
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("word_art", os.path.join(HERE, "make-word-art.py"))
word_art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(word_art)

FONT_SIZE = 150  # in box units: the tallest letters stand about 110 of the card's 200
CENTRE = 100
OUTLINE = 9  # the letter's dark rim, drawn under its fill
# The buttons' fill and light colours (tools/make-pictures.sh), one letter after another.
COLOURS = [
    ("#3FA9F5", "#D4EEFF"),  # blue
    ("#5CCB5F", "#D6F5D2"),  # green
    ("#FF9F1C", "#FFE6C2"),  # orange
    ("#FF6FA8", "#FFDCEA"),  # pink
    ("#9B6CF0", "#E6DCFF"),  # purple
    ("#FFD23F", "#FFF4C4"),  # yellow
]


_spec = importlib.util.spec_from_file_location("alphabet_letters",
                                               os.path.join(HERE, "alphabet-letters.py"))
alphabet_letters = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(alphabet_letters)


def card(letter, box, index):
    fill, light = COLOURS[index % len(COLOURS)]
    x0, y0, x1, y1 = box
    # Font units grow upwards from the baseline; the card's y grows downwards.
    x = CENTRE - FONT_SIZE * (x0 + x1) / 2
    y = CENTRE + FONT_SIZE * (y0 + y1) / 2
    drawing = (
        word_art.plain(word_art.circle(CENTRE, CENTRE, 76, light))
        + word_art.shine(62, 52, 16, 9, -30)
        + f'<text x="{x:.1f}" y="{y:.1f}" font-family="Andika" font-weight="bold" '
        f'font-size="{FONT_SIZE}" fill="{fill}" stroke-width="{OUTLINE}" paint-order="stroke">'
        f"{letter}</text>"
    )
    return word_art.svg(letter, drawing, f'The card of the letter "{letter}"', "tools/make-card-art.py")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "..", "art", "cards"))
    os.makedirs(out, exist_ok=True)
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="utf-8") as f:
            letters = [tuple(line.rstrip("\n").split("\t")[:2]) for line in f if line.strip()]
    else:
        letters = [(c, c) for c in "abcdefghijklmnopqrstuvwxyz"]
    font = alphabet_letters.Font(alphabet_letters.font_file())
    missing = sorted({ch for _, small in letters for ch in font.missing(small)})
    if missing:
        sys.exit("make-card-art: no glyph in the font for " + " ".join(missing))
    for i, (name, small) in enumerate(letters):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(card(small, font.ink_box(small), i))
    print(f"make-card-art: {len(letters)} cards in {out}")


if __name__ == "__main__":
    main()

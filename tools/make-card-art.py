#!/usr/bin/env python3
"""Writes the first-letter cards: one SVG per letter, art/cards/a.svg ... z.svg.

Usage: tools/make-card-art.py [OUT_DIR]   (default: art/cards next to this script)
Standard library only; needs the Andika font installed (fc-match finds it).
tools/make-pictures.sh renders the SVGs into data/pictures/cards/.

A word of a teacher's list without a picture of its own shows the card of its first
letter: the word pictures' card (tools/make-word-art.py), a pastel disc, and the letter
in bold Andika, lower case, filled in one of the buttons' colours with the dark outline.
Each letter's ink is centred on the card, read from the font's own outlines, so "g" and
"l" sit as centred as "o".
"""
import importlib.util
import os
import struct
import subprocess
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


def font_file():
    path = subprocess.run(["fc-match", "-f", "%{file}", "Andika:bold"], capture_output=True,
                          text=True, check=True).stdout.strip()
    if "Andika" not in os.path.basename(path):
        sys.exit("make-card-art: the Andika font is missing (fonts-sil-andika)")
    return path


def ink_boxes(path, letters):
    """Each letter's outline box (x min, y min, x max, y max, in ems) from a TrueType font."""
    data = open(path, "rb").read()
    tables = {}
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i : 28 + 16 * i])
        tables[tag.decode()] = offset
    head = tables["head"]
    units = struct.unpack(">H", data[head + 18 : head + 20])[0]
    long_loca = struct.unpack(">h", data[head + 50 : head + 52])[0] == 1
    glyph_of = {}
    cmap = tables["cmap"]
    for i in range(struct.unpack(">H", data[cmap + 2 : cmap + 4])[0]):
        platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i : cmap + 12 + 8 * i])
        sub = cmap + offset
        if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack(">H", data[sub : sub + 2])[0] == 4:
            segs = struct.unpack(">H", data[sub + 6 : sub + 8])[0] // 2
            at = sub + 14
            ends = struct.unpack(f">{segs}H", data[at : at + 2 * segs])
            starts = struct.unpack(f">{segs}H", data[at + 2 * segs + 2 : at + 4 * segs + 2])
            deltas = struct.unpack(f">{segs}h", data[at + 4 * segs + 2 : at + 6 * segs + 2])
            ranges_at = at + 6 * segs + 2
            ranges = struct.unpack(f">{segs}H", data[ranges_at : ranges_at + 2 * segs])
            for ch in letters:
                c = ord(ch)
                for s in range(segs):
                    if starts[s] <= c <= ends[s]:
                        if ranges[s] == 0:
                            glyph_of[ch] = (c + deltas[s]) & 0xFFFF
                        else:
                            p = ranges_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                            g = struct.unpack(">H", data[p : p + 2])[0]
                            glyph_of[ch] = (g + deltas[s]) & 0xFFFF if g else 0
                        break
            break
    loca, glyf = tables["loca"], tables["glyf"]
    boxes = {}
    for ch, g in glyph_of.items():
        if long_loca:
            start = struct.unpack(">I", data[loca + 4 * g : loca + 4 * g + 4])[0]
        else:
            start = 2 * struct.unpack(">H", data[loca + 2 * g : loca + 2 * g + 2])[0]
        x0, y0, x1, y1 = struct.unpack(">hhhh", data[glyf + start + 2 : glyf + start + 10])
        boxes[ch] = tuple(v / units for v in (x0, y0, x1, y1))
    missing = [ch for ch in letters if ch not in boxes]
    if missing:
        sys.exit("make-card-art: no glyph in the font for " + " ".join(missing))
    return boxes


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
    letters = "abcdefghijklmnopqrstuvwxyz"
    boxes = ink_boxes(font_file(), letters)
    for i, letter in enumerate(letters):
        with open(os.path.join(out, letter + ".svg"), "w") as f:
            f.write(card(letter, boxes[letter], i))
    print(f"make-card-art: {len(letters)} cards in {out}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the children's pictures: one SVG per animal in art/avatars/.

Usage: tools/make-avatar-art.py [OUT_DIR]   (default: art/avatars next to this script)
Standard library only. tools/make-pictures.sh renders the SVGs into data/pictures/avatars/.

Each animal is the one the word pictures draw (tools/make-word-art.py, so a child's cat is
the cat of the word "cat"), on a round badge of its own colour with the game's thick
dark-indigo rim: a picture a child who cannot read yet knows as theirs. The bear has no word
of its own and is drawn here from the same parts.
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("word_art", os.path.join(HERE, "make-word-art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

# The order of Family::Avatars(); the badge colours are the buttons' light colours.
BADGES = {
    "cat": "#FFD08A",
    "dog": "#B5EDB0",
    "fox": "#A8DDFF",
    "owl": "#FFF0A8",
    "bear": "#FFC2DA",
    "frog": "#D3C0FF",
    "lion": "#BFF0E0",
    "rabbit": "#FFD9C7",
}


def bear():
    return (
        art.circle(58, 62, 22, "#B07A4A") + art.circle(142, 62, 22, "#B07A4A")
        + art.plain(art.circle(58, 62, 11, "#E0B080") + art.circle(142, 62, 11, "#E0B080"))
        + art.ellipse(100, 112, 62, 58, "#B07A4A")
        + art.plain(art.ellipse(100, 134, 30, 22, "#F0D2A8"))
        + art.eyes(100, 102, 44, 7)
        + art.ellipse(100, 124, 11, 8, art.INK)
        + art.line("M 88 138 Q 100 148 112 138", 4.5)
        + art.blush(100, 120, 80, 7)
    )


def drawing(name):
    if name == "bear":
        return bear()
    return art.rabbit() if name == "rabbit" else art.PICTURES[name]()


def svg(name, badge):
    # The drawing is clipped to the badge, whose rim is drawn last.
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f"<!-- A child's picture, the {name}, written by tools/make-avatar-art.py. -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
        '  <clipPath id="inside"><circle cx="100" cy="100" r="94"/></clipPath>\n'
        f'  <circle cx="100" cy="100" r="94" fill="{badge}"/>\n'
        f'  <g clip-path="url(#inside)" stroke="{art.INK}" stroke-width="{art.WIDTH}" '
        'stroke-linejoin="round" stroke-linecap="round">\n'
        f'    <g transform="translate(10 14) scale(0.9)">{drawing(name)}</g>\n'
        "  </g>\n"
        f'  <circle cx="100" cy="100" r="94" fill="none" stroke="{art.INK}" stroke-width="7"/>\n'
        "</svg>\n"
    )


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "..", "art", "avatars"))
    os.makedirs(out, exist_ok=True)
    for name, badge in BADGES.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(svg(name, badge))
    print(f"make-avatar-art: {len(BADGES)} pictures in {out}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Lists the letters whose pictures tools/make-pictures.sh draws, and measures them.

Usage: tools/alphabet-letters.py [--list FILE] [--widths FILE] [ALPHABET.txt ...]

The letters are English's a to z (built into the game, with no alphabet file) and every
letter of each language pack's alphabet.txt (docs/languages.md), by the name their
pictures go by. A name that two packs give to different letters, or a letter a
character of which Andika Bold has no glyph for, is refused.

--list FILE    one letter a line: NAME, its small and its capital form, tab-separated,
               in the order found (English first), each name once
--widths FILE  data/pictures/letters/widths.txt: NAME ADVANCE CAPITAL_ADVANCE, the
               advance widths of its small and capital form in Andika Bold, in em (the
               same figures as English's built-in table for a to z)

Standard library only; needs the Andika font installed (fc-match finds it).
"""
import os
import struct
import subprocess
import sys


def font_file():
    path = subprocess.run(["fc-match", "-f", "%{file}", "Andika:bold"], capture_output=True,
                          text=True, check=True).stdout.strip()
    if "Andika" not in os.path.basename(path) or "Bold" not in os.path.basename(path):
        sys.exit("alphabet-letters: the Andika Bold font is missing (fonts-sil-andika)")
    return path


class Font:
    """What the pictures need of a TrueType font: its glyphs by character, their advances
    and outline boxes, in ems."""

    def __init__(self, path):
        self.data = data = open(path, "rb").read()
        self.tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i : 28 + 16 * i])
            self.tables[tag.decode("latin-1")] = offset
        head = self.tables["head"]
        self.units = struct.unpack(">H", data[head + 18 : head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50 : head + 52])[0] == 1
        hhea = self.tables["hhea"]
        self.metrics = struct.unpack(">H", data[hhea + 34 : hhea + 36])[0]
        self.glyph_of = self._cmap()

    def _cmap(self):
        data, cmap = self.data, self.tables["cmap"]
        found = {}
        subtables = []
        for i in range(struct.unpack(">H", data[cmap + 2 : cmap + 4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i : cmap + 12 + 8 * i])
            if (platform, encoding) in ((3, 1), (3, 10), (0, 3), (0, 4)):
                subtables.append(cmap + offset)
        for sub in subtables:
            form = struct.unpack(">H", data[sub : sub + 2])[0]
            if form == 4:
                segs = struct.unpack(">H", data[sub + 6 : sub + 8])[0] // 2
                at = sub + 14
                ends = struct.unpack(f">{segs}H", data[at : at + 2 * segs])
                starts = struct.unpack(f">{segs}H", data[at + 2 * segs + 2 : at + 4 * segs + 2])
                deltas = struct.unpack(f">{segs}h", data[at + 4 * segs + 2 : at + 6 * segs + 2])
                ranges_at = at + 6 * segs + 2
                ranges = struct.unpack(f">{segs}H", data[ranges_at : ranges_at + 2 * segs])
                for s in range(segs):
                    for c in range(starts[s], ends[s] + 1):
                        if c == 0xFFFF:
                            continue
                        if ranges[s] == 0:
                            g = (c + deltas[s]) & 0xFFFF
                        else:
                            p = ranges_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                            g = struct.unpack(">H", data[p : p + 2])[0]
                            g = (g + deltas[s]) & 0xFFFF if g else 0
                        if g:
                            found.setdefault(c, g)
            elif form == 12:
                groups = struct.unpack(">I", data[sub + 12 : sub + 16])[0]
                for i in range(groups):
                    first, last, glyph = struct.unpack(">III", data[sub + 16 + 12 * i : sub + 28 + 12 * i])
                    for c in range(first, last + 1):
                        found.setdefault(c, glyph + c - first)
        return found

    def missing(self, text):
        return [ch for ch in text if ord(ch) not in self.glyph_of]

    def _advance(self, glyph):
        hmtx = self.tables["hmtx"]
        at = hmtx + 4 * min(glyph, self.metrics - 1)
        return struct.unpack(">H", self.data[at : at + 2])[0]

    def advance(self, text):
        """The advance of the text set in the font, in ems (without kerning)."""
        return sum(self._advance(self.glyph_of[ord(ch)]) for ch in text) / self.units

    def ink_box(self, text):
        """The outline box of the text set in the font (x min, y min, x max, y max, in ems,
        y up from the baseline), each character after the one before by its advance."""
        data, loca, glyf = self.data, self.tables["loca"], self.tables["glyf"]
        box, x = None, 0
        for ch in text:
            g = self.glyph_of[ord(ch)]
            if self.long_loca:
                start, end = struct.unpack(">II", data[loca + 4 * g : loca + 4 * g + 8])
            else:
                start, end = (2 * v for v in struct.unpack(">HH", data[loca + 2 * g : loca + 2 * g + 4]))
            if end > start:
                x0, y0, x1, y1 = struct.unpack(">hhhh", data[glyf + start + 2 : glyf + start + 10])
                b = (x + x0, y0, x + x1, y1)
                box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]),
                                             max(box[2], b[2]), max(box[3], b[3]))
            x += self._advance(g)
        box = box or (0, 0, 0, 0)
        return tuple(v / self.units for v in box)


def english():
    return [(c, c, c.upper()) for c in "abcdefghijklmnopqrstuvwxyz"]


def read_alphabet(path):
    """(name, small, capital) of each letter of an alphabet.txt, in its order."""
    letters = []
    with open(path, encoding="utf-8-sig") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields or fields[0] == "look-alike":
                continue
            if len(fields) < 4:
                sys.exit(f"alphabet-letters: {path}:{number}: a letter's line is SMALL CAPITAL NAME KIND ...")
            letters.append((fields[2], fields[0], fields[1]))
    return letters


def letters_of(alphabets):
    """Every letter once by name, English first; two different letters of one name refused."""
    found, where = {}, {}
    for source, letters in [("English", english())] + [(p, read_alphabet(p)) for p in alphabets]:
        for name, small, capital in letters:
            if name in found and found[name] != (small, capital):
                sys.exit(f"alphabet-letters: {source}: the picture name {name} is {small} {capital} "
                         f"there and {found[name][0]} {found[name][1]} in {where[name]}")
            if name not in found:
                found[name], where[name] = (small, capital), source
    return [(name, small, capital) for name, (small, capital) in found.items()]


def main():
    args, list_file, widths_file = sys.argv[1:], None, None
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option in ("--list", "--widths") and args:
            if option == "--list":
                list_file = args.pop(0)
            else:
                widths_file = args.pop(0)
        else:
            sys.exit(__doc__)
    letters = letters_of(args)
    font = Font(font_file())
    missing = sorted({ch for _, small, capital in letters for ch in font.missing(small + capital)})
    if missing:
        sys.exit("alphabet-letters: Andika Bold has no glyph for " +
                 " ".join(f"{ch} (U+{ord(ch):04X})" for ch in missing))
    if list_file:
        with open(list_file, "w", encoding="utf-8") as f:
            for name, small, capital in letters:
                f.write(f"{name}\t{small}\t{capital}\n")
    if widths_file:
        with open(widths_file, "w", encoding="utf-8") as f:
            f.write("# NAME ADVANCE CAPITAL_ADVANCE: the advance widths of each letter's small and\n"
                    "# capital form in Andika Bold, in em, as tools/make-pictures.sh drew them\n"
                    "# (tools/alphabet-letters.py measures them). docs/languages.md tells their use.\n")
            for name, small, capital in letters:
                f.write(f"{name} {font.advance(small):.3f} {font.advance(capital):.3f}\n")
    print(f"alphabet-letters: {len(letters)} letters", file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures how well the hint's blinking letter stands out, on the game's own screenshots.

Plays level 1 of Level 1 Easy headless with an input script, taps nothing until the hint
has blinked for a while, and takes a screenshot and a dump every half second. In each
frame where the hinted copy is black or white, it reads the screenshot's pixels under the
letter's fill (the white glyph's inside, as the glyph picture places it) and in a thin ring
just outside the letter's rim (what lies directly behind the letter), and gives the
contrast of their median colours (relative luminance, as WCAG defines it). The rim is
reported too. Seeds differ in the tile the letter to find is laid on.

    python3 tools/hint-contrast.py [--zorva build/zorva] [--data data] [--seeds 1-8]
                                   [--keep DIR]

Needs ImageMagick's convert (to cut the letter out of each screenshot); the glyph pictures
(8-bit PNGs, as rsvg-convert renders them) are read here with the standard library.
"""

import argparse
import json
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_png(path):
    """(width, height, rows of (r, g, b, a) tuples)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, head = 8, b"", None
    palette, transparency = [], b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = head
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced PNGs")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        previous = line
        pixels = []
        for x in range(width):
            v = line[x * channels : (x + 1) * channels]
            if colour == 6:
                pixels.append(tuple(v))
            elif colour == 2:
                pixels.append((v[0], v[1], v[2], 255))
            elif colour == 4:
                pixels.append((v[0], v[0], v[0], v[1]))
            elif colour == 0:
                pixels.append((v[0], v[0], v[0], 255))
            else:
                r, g, b = palette[v[0]]
                a = transparency[v[0]] if v[0] < len(transparency) else 255
                pixels.append((r, g, b, a))
        rows.append(pixels)
    return width, height, rows


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def masks(glyph_path):
    """The glyph picture's fill (inside, away from its edge), rim, and a ring just outside."""
    w, h, rows = read_png(glyph_path)
    ink = [[rows[y][x][3] > 0 for x in range(w)] for y in range(h)]
    white = [[rows[y][x][3] == 255 and min(rows[y][x][:3]) >= 250 for x in range(w)] for y in range(h)]
    dark = [[rows[y][x][3] == 255 and max(rows[y][x][:3]) <= 90 for x in range(w)] for y in range(h)]

    def near(grid, x, y, r):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                u, v = x + dx, y + dy
                if 0 <= u < w and 0 <= v < h and grid[v][u]:
                    return True
        return False

    def all_near(grid, x, y, r):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                u, v = x + dx, y + dy
                if not (0 <= u < w and 0 <= v < h and grid[v][u]):
                    return False
        return True

    fill = [(x, y) for y in range(h) for x in range(w) if white[y][x] and all_near(white, x, y, 2)]
    rim = [(x, y) for y in range(h) for x in range(w) if dark[y][x] and all_near(dark, x, y, 1)]
    # Outside the letter by 3 to 6 glyph pixels: the tile (or whatever is laid under it).
    ring = [(x, y) for y in range(h) for x in range(w)
            if not near(ink, x, y, 3) and near(ink, x, y, 6)]
    return (w, h), fill, rim, ring


def crop(path, rect):
    """The screenshot's pixels in the rectangle, as rows of (r, g, b); ImageMagick cuts it
    out (decoding the whole canvas here would take seconds a frame)."""
    x, y = int(rect[0]), int(rect[1])
    w, h = int(rect[2]) + 2, int(rect[3]) + 2
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    w = len(raw) // (3 * h)
    return (x, y), [[tuple(raw[(r * w + c) * 3 : (r * w + c) * 3 + 3]) for c in range(w)]
                    for r in range(h)]


def median_colour(shot, rect, size, points):
    (ox, oy), pixels = shot
    x0, y0, rw, rh = rect
    gw, gh = size
    seen = []
    for gx, gy in points:
        sx, sy = int(x0 + (gx + 0.5) * rw / gw) - ox, int(y0 + (gy + 0.5) * rh / gh) - oy
        if 0 <= sy < len(pixels) and 0 <= sx < len(pixels[0]):
            seen.append(pixels[sy][sx])
    return tuple(int(statistics.median(c[i] for c in seen)) for i in range(3))


def play(zorva, data, seed, work):
    lines = ["6.0 tap-object Level1Easy", "7.6 tap-object Level1"]
    times = [40 + 0.5 * i for i in range(29)]  # 40 s to 54 s: the hint's first phases
    for t in times:
        lines += [f"{t} screenshot s{t}.png", f"{t} dump s{t}.json"]
    lines.append(f"{times[-1] + 0.5} quit")
    with open(os.path.join(work, "hint.script"), "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([zorva, "--headless", "--mute", "--data", data, "--save-dir", "save",
                    "--seed", str(seed), "--script", "hint.script"],
                   cwd=work, check=True, stdout=subprocess.DEVNULL)
    return times


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--zorva", default=os.path.join(ROOT, "build", "zorva"))
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--seeds", default="1-8", help="a seed or a range, e.g. 7 or 1-8")
    ap.add_argument("--keep", help="a folder to keep the screenshots and dumps in")
    args = ap.parse_args()
    first, _, last = args.seeds.partition("-")
    seeds = range(int(first), int(last or first) + 1)
    data = os.path.abspath(args.data)
    glyphs = {}
    worst = {}
    for seed in seeds:
        work = os.path.join(args.keep, f"seed{seed}") if args.keep else tempfile.mkdtemp()
        os.makedirs(work, exist_ok=True)
        times = play(os.path.abspath(args.zorva), data, seed, work)
        for t in times:
            dump = json.load(open(os.path.join(work, f"s{t}.json")))
            objects = dump["objects"]
            copies = [o for o in objects if o["tag"] == "Clone" and o["drawn"] and o["tint"]]
            hinted = [o for o in copies if max(o["tint"][:3]) < 0.1 or min(o["tint"][:3]) > 0.9]
            if len(hinted) != 1:
                continue
            copy = hinted[0]
            phase = "black" if max(copy["tint"][:3]) < 0.1 else "white"
            cx = copy["rect"][0] + copy["rect"][2] / 2
            tile = next((o for o in objects if o["path"].startswith("Spawns/")
                         and o["rect"] and abs(o["rect"][0] + o["rect"][2] / 2 - cx) < 2), None)
            name = copy["name"]
            if name not in glyphs:
                glyphs[name] = masks(os.path.join(data, "pictures", "letters", "glyph", f"{name}.png"))
            size, fill, rim, ring = glyphs[name]
            shot = crop(os.path.join(work, f"s{t}.png"), copy["rect"])
            letter = median_colour(shot, copy["rect"], size, fill)
            behind = median_colour(shot, copy["rect"], size, ring)
            edge = median_colour(shot, copy["rect"], size, rim)
            key = (seed, name, tile["path"] if tile else "?", phase)
            c, r = contrast(letter, behind), contrast(edge, behind)
            if key not in worst or c < worst[key][0]:
                worst[key] = (c, r, letter, behind, edge, t)
    if not worst:
        print("hint-contrast: no frame showed the hint", file=sys.stderr)
        return 1
    print(f"{'seed':>4} {'letter':>6} {'on tile':>10} {'phase':>5} {'letter:behind':>13} "
          f"{'rim:behind':>10}  letter / behind / rim (worst frame, s)")
    for (seed, name, tile, phase), (c, r, letter, behind, edge, t) in sorted(worst.items()):
        hexes = " / ".join("#%02X%02X%02X" % v for v in (letter, behind, edge))
        print(f"{seed:>4} {name:>6} {tile:>10} {phase:>5} {c:>11.2f}:1 {r:>8.2f}:1  {hexes} ({t})")
    lowest = min(v[0] for v in worst.values())
    print(f"lowest letter:behind {lowest:.2f}:1 over {len(worst)} seed, tile and phase cases")
    return 0


if __name__ == "__main__":
    sys.exit(main())

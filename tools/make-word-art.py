#!/usr/bin/env python3
"""Writes the word pictures: one SVG per word in art/words/, drawn from shared parts.

Usage: tools/make-word-art.py [OUT_DIR]   (default: art/words next to this script)
Standard library only. tools/make-pictures.sh renders the SVGs into data/pictures/words/.

Every picture sits on the same rounded card in a 200 x 200 box, with the game's thick
dark-indigo outline, flat pastel fills and soft white shines. Faces, wheels, paint
splashes and the like are shared functions, so the animals look like one family and every
colour word is the same splash in its own colour.
"""
import os
import sys

INK = "#2A2F4F"
CARD = "#F4F9FF"
WIDTH = 6.5  # the outline, in box units (about 4.4 canvas pixels as drawn)


# --- Shapes. Each takes a fill; outlined ones inherit the outline of the picture. --------


def _attrs(fill, extra):
    out = f'fill="{fill}"'
    for k, v in extra.items():
        out += f' {k.replace("_", "-")}="{v}"'
    return out


def circle(x, y, r, fill, **kw):
    return f'<circle cx="{x}" cy="{y}" r="{r}" {_attrs(fill, kw)}/>'


def ellipse(x, y, rx, ry, fill, **kw):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {_attrs(fill, kw)}/>'


def rect(x, y, w, h, fill, rx=0, **kw):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {_attrs(fill, kw)}/>'


def path(d, fill, **kw):
    return f'<path d="{d}" {_attrs(fill, kw)}/>'


def line(d, width=WIDTH, colour=INK):
    return path(d, "none", stroke=colour, stroke_width=width)


def plain(svg):
    """Draws shapes without an outline (shines, patches, shadows)."""
    return f'<g stroke="none">{svg}</g>'


def shine(x, y, rx, ry, rotate=0):
    return plain(
        ellipse(x, y, rx, ry, "#FFFFFF", opacity="0.55", transform=f"rotate({rotate} {x} {y})")
    )


def rotated(angle, x, y, svg):
    return f'<g transform="rotate({angle} {x} {y})">{svg}</g>'


def moved(dx, dy, svg, scale=1):
    return f'<g transform="translate({dx} {dy}) scale({scale})">{svg}</g>'


# --- Shared parts. ----------------------------------------------------------------------


def eyes(x, y, gap, r=7):
    """Two friendly eyes, dark with a white glint, centred on x."""
    out = ""
    for ex in (x - gap / 2, x + gap / 2):
        out += ellipse(ex, y, r, r * 1.25, INK, stroke="none")
        out += circle(ex + r * 0.35, y - r * 0.45, r * 0.38, "#FFFFFF", stroke="none")
    return out


def blush(x, y, gap, r=7, colour="#FF8FA8"):
    return plain(circle(x - gap / 2, y, r, colour, opacity="0.8") + circle(x + gap / 2, y, r, colour, opacity="0.8"))


def smile(x, y, w, width=5):
    return line(f"M {x - w / 2} {y} Q {x} {y + w * 0.55} {x + w / 2} {y}", width)


def face(x, y, gap=40, r=7, smile_w=20, cheeks=True):
    """Eyes, cheeks and a smile: the face the game's animals and things share."""
    out = eyes(x, y, gap, r)
    if cheeks:
        out += blush(x, y + r * 2.2, gap * 1.45, r * 0.95)
    out += smile(x, y + r * 2.2, smile_w)
    return out


def wheel(x, y, r):
    return circle(x, y, r, "#4A4F6B") + circle(x, y, r * 0.42, "#D6DAE6")


def steam(x, y, n=2):
    out = ""
    for i in range(n):
        sx = x + (i - (n - 1) / 2) * 22
        out += line(f"M {sx} {y} q -8 -10 0 -20 q 8 -10 0 -20", 5, "#B8C6DA")
    return out


def ground(y=176, colour="#9BE08F"):
    return plain(rect(14, y, 172, 200 - y - 14, colour, rx=0, opacity="0.7"))


def water(y=160):
    return plain(
        path(
            f"M 10 {y} q 15 -10 30 0 t 30 0 t 30 0 t 30 0 t 30 0 t 30 0 L 190 186 L 10 186 Z",
            "#8FD3FF",
        )
    )


SPLASH = (
    "M 100 34 C 122 30 128 52 146 48 C 168 44 176 70 162 84 C 152 96 174 108 166 126 "
    "C 158 146 136 136 128 152 C 120 170 92 170 84 154 C 76 140 52 156 40 138 "
    "C 28 120 48 110 40 96 C 28 76 42 54 62 58 C 80 62 80 38 100 34 Z"
)


def splash(colour):
    """A paint splash with drops: the picture of a colour word, all in that colour."""
    out = path(SPLASH, colour)
    out += circle(168, 150, 9, colour) + circle(34, 62, 7, colour) + circle(150, 170, 6, colour)
    out += circle(52, 166, 7, colour)
    out += shine(80, 76, 16, 9, -25) + shine(62, 96, 5, 5)
    return out


def star_shape(x, y, outer, inner, fill, n=5, **kw):
    import math

    pts = []
    for i in range(2 * n):
        rad = outer if i % 2 == 0 else inner
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{x + rad * math.cos(a):.1f} {y + rad * math.sin(a):.1f}")
    return path("M " + " L ".join(pts) + " Z", fill, **kw)


def ears(x, y, gap, size, fill, inner=None, pointed=True):
    out = ""
    for side in (-1, 1):
        ex = x + side * gap / 2
        if pointed:
            out += path(
                f"M {ex - side * size * 0.6} {y + size * 0.4} L {ex + side * size * 0.15} {y - size} "
                f"L {ex + side * size * 0.7} {y + size * 0.25} Z",
                fill,
            )
            if inner:
                out += plain(
                    path(
                        f"M {ex - side * size * 0.25} {y + size * 0.1} L {ex + side * size * 0.15} "
                        f"{y - size * 0.6} L {ex + side * size * 0.4} {y + size * 0.05} Z",
                        inner,
                    )
                )
        else:
            out += circle(ex, y, size, fill)
            if inner:
                out += plain(circle(ex, y, size * 0.55, inner))
    return out


def nose(x, y, w=14, fill=INK):
    return path(f"M {x - w / 2} {y} L {x + w / 2} {y} Q {x} {y + w * 0.9} {x - w / 2} {y} Z", fill, stroke_width=4)


def whiskers(x, y, spread=34):
    out = ""
    for side in (-1, 1):
        out += line(f"M {x + side * 12} {y} L {x + side * spread} {y - 5}", 3.5)
        out += line(f"M {x + side * 12} {y + 6} L {x + side * spread} {y + 10}", 3.5)
    return out


def rabbit():
    """The rabbit of the children's pictures (tools/make-avatar-art.py) and of word-art/ru.py's hare."""
    return (
        ellipse(74, 52, 16, 42, "#FFFFFF") + ellipse(126, 52, 16, 42, "#FFFFFF")
        + plain(ellipse(74, 54, 8, 30, "#FFC2DA") + ellipse(126, 54, 8, 30, "#FFC2DA"))
        + ellipse(100, 164, 52, 34, "#FFFFFF")
        + circle(100, 112, 46, "#FFFFFF")
        + eyes(100, 104, 36, 6)
        + nose(100, 120, 12, "#FF6FA8")
        + line("M 100 126 Q 100 134 92 136 M 100 126 Q 100 134 108 136", 4)
        + blush(100, 122, 60, 6)
        + whiskers(100, 124, 44)
    )


# --- The pictures, by stage. Each returns the drawing inside the card. -----------------

PICTURES = {}


def picture(word):
    def keep(draw):
        PICTURES[word] = draw
        return draw

    return keep


# Level 1: three-letter words.


@picture("cat")
def _cat():
    return (
        ears(100, 66, 96, 36, "#FF9F1C", "#FFB3C7")
        + ellipse(100, 112, 66, 54, "#FF9F1C")
        + plain(ellipse(100, 136, 34, 22, "#FFD9A8"))
        + eyes(100, 104, 46, 8)
        + nose(100, 124, 14, "#FF6FA8")
        + line("M 100 132 Q 100 142 90 144 M 100 132 Q 100 142 110 144", 4)
        + whiskers(100, 130, 56)
        + line("M 90 66 Q 100 78 110 66", 5, "#E07800")
    )


@picture("dog")
def _dog():
    return (
        ellipse(100, 108, 56, 54, "#D9A066")
        + rotated(20, 48, 96, ellipse(48, 96, 18, 38, "#8A5A34"))
        + rotated(-20, 152, 96, ellipse(152, 96, 18, 38, "#8A5A34"))
        + plain(ellipse(100, 136, 30, 22, "#F4D9B8"))
        + eyes(100, 100, 44, 8)
        + ellipse(100, 124, 12, 9, INK)
        + path("M 92 146 Q 100 166 108 146 Z", "#FF6FA8", stroke_width=4)
        + line("M 84 138 Q 100 150 116 138", 4.5)
        + plain(circle(128, 84, 10, "#B8804A"))
    )


@picture("hat")
def _hat():
    return (
        ellipse(100, 148, 80, 20, "#7A5BD6")
        + path("M 56 146 L 62 70 Q 100 52 138 70 L 144 146 Q 100 160 56 146 Z", "#9B6CF0")
        + path("M 58 124 Q 100 138 142 124 L 143 140 Q 100 154 57 140 Z", "#FFD23F")
        + circle(126, 128, 9, "#FF6FA8", stroke_width=4)
        + shine(78, 88, 6, 18, 5)
    )


@picture("pig")
def _pig():
    return (
        ears(100, 62, 92, 30, "#FF9FC0", "#FF7FAA")
        + ellipse(100, 112, 68, 58, "#FFB8D0")
        + eyes(100, 96, 52, 7)
        + ellipse(100, 128, 26, 18, "#FF8FB8")
        + plain(ellipse(91, 128, 5, 7, "#B0406A") + ellipse(109, 128, 5, 7, "#B0406A"))
        + blush(100, 124, 100, 8, "#FF6F9F")
        + smile(100, 150, 20, 4.5)
    )


@picture("bed")
def _bed():
    return (
        rect(22, 58, 26, 116, "#B5774A", rx=10)
        + rect(36, 112, 124, 30, "#FFFFFF", rx=8)
        + ellipse(68, 104, 24, 14, "#FFFFFF")
        + path("M 90 100 Q 90 94 98 94 L 160 94 L 160 142 L 90 142 Z", "#6FBFFF")
        + plain(rect(102, 106, 50, 6, "#A8DDFF", rx=3) + rect(102, 122, 50, 6, "#A8DDFF", rx=3))
        + rect(152, 98, 26, 76, "#B5774A", rx=10)
        + plain(rect(28, 66, 6, 40, "#D9A066", rx=3))
        + line("M 40 158 L 150 158", 8, "#8A5A34")
    )


@picture("cup")
def _cup():
    return (
        ellipse(96, 158, 64, 14, "#D3C0FF")
        + path("M 150 94 Q 182 94 178 118 Q 174 140 144 136", "none", stroke_width=13)
        + path("M 150 94 Q 182 94 178 118 Q 174 140 144 136", "none", stroke="#FF9FC0", stroke_width=5)
        + path("M 46 84 L 150 84 Q 148 150 98 152 Q 48 150 46 84 Z", "#FF9FC0")
        + plain(ellipse(98, 86, 50, 7, "#C8733A"))
        + shine(66, 110, 6, 16, -10)
        + steam(98, 64, 2)
    )


@picture("bus")
def _bus():
    return (
        rect(20, 62, 160, 90, "#FFD23F", rx=18)
        + "".join(rect(32 + i * 36, 76, 26, 30, "#A8DDFF", rx=6) for i in range(3))
        + rect(140, 76, 26, 58, "#A8DDFF", rx=6)
        + plain(rect(22, 118, 156, 8, "#E6A800"))
        + circle(170, 134, 6, "#FFFFFF", stroke_width=4)
        + wheel(56, 154, 17)
        + wheel(144, 154, 17)
    )


@picture("car")
def _car():
    return (
        path("M 22 140 L 22 112 Q 24 98 44 96 L 62 70 Q 68 62 80 62 L 122 62 Q 134 62 142 72 L 160 96 Q 180 98 180 116 L 180 140 Z", "#FF5A5A")
        + path("M 70 94 L 82 72 L 98 72 L 98 94 Z", "#A8DDFF", stroke_width=5)
        + path("M 108 94 L 108 72 L 124 72 Q 130 72 134 78 L 146 94 Z", "#A8DDFF", stroke_width=5)
        + circle(172, 118, 6, "#FFF0A8", stroke_width=4)
        + shine(50, 108, 14, 4)
        + wheel(60, 142, 19)
        + wheel(144, 142, 19)
    )


@picture("cow")
def _cow():
    return (
        path("M 52 66 Q 40 50 44 34", "none", stroke="#E6D8B8", stroke_width=10)
        + path("M 148 66 Q 160 50 156 34", "none", stroke="#E6D8B8", stroke_width=10)
        + rotated(-25, 38, 80, ellipse(38, 80, 22, 12, "#FFFFFF"))
        + rotated(25, 162, 80, ellipse(162, 80, 22, 12, "#FFFFFF"))
        + ellipse(100, 100, 52, 52, "#FFFFFF")
        + plain(path("M 60 70 Q 78 56 94 70 Q 98 92 76 96 Q 58 92 60 70 Z", INK))
        + plain(circle(136, 118, 10, INK))
        + eyes(100, 96, 46, 7)
        + ellipse(100, 144, 42, 26, "#FFB8D0")
        + plain(ellipse(86, 142, 5, 7, "#B0406A") + ellipse(114, 142, 5, 7, "#B0406A"))
    )


@picture("box")
def _box():
    return (
        path("M 40 80 L 100 104 L 100 176 L 40 150 Z", "#D99A5B")
        + path("M 100 104 L 160 80 L 160 150 L 100 176 Z", "#C4834A")
        + path("M 40 80 L 100 56 L 160 80 L 100 104 Z", "#EDB57A")
        + path("M 40 80 L 16 104 L 76 126 L 100 104 Z", "#E8AE70")
        + path("M 160 80 L 184 104 L 124 126 L 100 104 Z", "#D6985A")
        + plain(path("M 128 88 L 138 84 L 138 142 L 128 146 Z", "#F4E1C0", opacity="0.8"))
    )


@picture("fan")
def _fan():
    blades = "".join(
        rotated(a, 100, 82, ellipse(100, 54, 14, 26, "#8FD3FF", stroke_width=4)) for a in (0, 120, 240)
    )
    return (
        path("M 88 130 L 84 166 L 116 166 L 112 130 Z", "#B8BCC8")
        + ellipse(100, 170, 42, 10, "#8D93A3")
        + circle(100, 82, 58, "#FFFFFF")
        + blades
        + circle(100, 82, 12, "#3FA9F5", stroke_width=4)
        + circle(100, 82, 58, "none")
        + line("M 100 24 L 100 140 M 42 82 L 158 82", 2.5, "#B8C6DA")
        + circle(100, 82, 58, "none")
    )


@picture("owl")
def _owl():
    return (
        path("M 52 66 L 56 30 L 80 54 Z", "#8A6BD0")
        + path("M 148 66 L 144 30 L 120 54 Z", "#8A6BD0")
        + ellipse(100, 110, 56, 66, "#9B7BE0")
        + plain(ellipse(100, 136, 34, 36, "#D3C0FF"))
        + path("M 44 100 Q 30 140 60 156 Q 62 120 44 100 Z", "#7A5BC0")
        + path("M 156 100 Q 170 140 140 156 Q 138 120 156 100 Z", "#7A5BC0")
        + circle(78, 86, 20, "#FFFFFF") + circle(122, 86, 20, "#FFFFFF")
        + eyes(100, 86, 44, 8)
        + path("M 92 102 L 108 102 L 100 116 Z", "#FFB020", stroke_width=4)
        + line("M 86 176 l 0 8 M 94 176 l 0 8 M 106 176 l 0 8 M 114 176 l 0 8", 5, "#E07800")
    )


@picture("web")
def _web():
    import math

    spokes = 8
    ends = [(100 + 92 * math.cos(math.pi * 2 * i / spokes + 0.2), 100 + 92 * math.sin(math.pi * 2 * i / spokes + 0.2)) for i in range(spokes)]
    out = "".join(line(f"M 100 100 L {x:.1f} {y:.1f}", 5) for x, y in ends)
    for r in (22, 42, 62, 82):
        pts = [(100 + r * math.cos(math.pi * 2 * i / spokes + 0.2), 100 + r * math.sin(math.pi * 2 * i / spokes + 0.2)) for i in range(spokes)]
        d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f}"
        for i in range(spokes):
            a, b = pts[i], pts[(i + 1) % spokes]
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            cx, cy = 100 + (mx - 100) * 0.82, 100 + (my - 100) * 0.82
            d += f" Q {cx:.1f} {cy:.1f} {b[0]:.1f} {b[1]:.1f}"
        out += line(d, 5)
    return (
        out
        + circle(100, 100, 7, INK, stroke="none")
        + path("M 146 134 Q 156 148 146 156 Q 136 148 146 134 Z", "#8FD3FF", stroke_width=4)
        + path("M 58 62 Q 65 72 58 78 Q 51 72 58 62 Z", "#8FD3FF", stroke_width=3.5)
    )


@picture("van")
def _van():
    body = "M 14 150 L 14 50 Q 14 40 26 40 L 132 40 Q 142 40 146 50 L 160 88 L 178 96 Q 186 100 186 112 L 186 150 Z"
    return (
        path(body, "#8FD3FF")
        + plain(rect(16, 120, 168, 12, "#3FA9F5"))
        + path(body, "none")
        + path("M 134 50 L 146 88 L 120 88 L 120 50 Z", "#D6F0FF", stroke_width=5)
        + line("M 112 42 L 112 148 M 80 70 L 80 124", 4)
        + rect(38, 62, 28, 26, "#FFD08A", rx=3, stroke_width=4)
        + line("M 38 75 L 66 75 M 52 62 L 52 88", 3, "#C4834A")
        + circle(178, 116, 5, "#FFF0A8", stroke_width=4)
        + rect(124, 100, 16, 5, INK, rx=2.5, stroke="none")
        + shine(34, 52, 12, 4)
        + wheel(50, 150, 19)
        + wheel(150, 150, 19)
    )


@picture("fox")
def _fox():
    return (
        ears(100, 60, 96, 38, "#FF8A2A", INK)
        + path("M 34 72 Q 40 124 100 156 Q 160 124 166 72 Q 100 50 34 72 Z", "#FF8A2A")
        + plain(path("M 38 84 Q 70 100 100 154 Q 54 130 38 84 Z", "#FFFFFF"))
        + plain(path("M 162 84 Q 130 100 100 154 Q 146 130 162 84 Z", "#FFFFFF"))
        + path("M 34 72 Q 40 124 100 156 Q 160 124 166 72 Q 100 50 34 72 Z", "none")
        + eyes(100, 96, 48, 7)
        + ellipse(100, 146, 10, 8, INK)
    )


@picture("ant")
def _ant():
    body, light = "#D9553A", "#FF8A6A"
    near = "M 96 118 L 74 138 L 62 170 M 106 122 L 102 146 L 94 172 M 116 118 L 136 140 L 150 170"
    far = "M 100 114 L 84 132 L 78 162 M 110 118 L 114 142 L 114 166 M 118 112 L 146 128 L 166 156"
    return (
        ground(172)
        + line(far, 6, "#8A3322")
        + line("M 142 74 Q 132 46 110 34 M 160 76 Q 168 46 186 38", 5.5)
        + circle(110, 34, 7, body, stroke_width=4.5) + circle(186, 38, 7, body, stroke_width=4.5)
        + ellipse(54, 108, 40, 32, body)
        + plain(path("M 30 100 Q 54 92 80 104 M 28 116 Q 54 108 84 120", "none", stroke=light, stroke_width=4))
        + ellipse(108, 110, 20, 16, body)
        + circle(150, 96, 28, body)
        + line(near, 6)
        + shine(42, 92, 14, 6, -20) + shine(102, 102, 6, 3, -20) + shine(140, 80, 8, 4, -30)
        + eyes(152, 92, 24, 5.5)
        + blush(154, 104, 40, 5, "#FFB3C7")
        + smile(154, 106, 14, 4)
    )


@picture("bag")
def _bag():
    handle = "M 70 74 Q 70 30 100 30 Q 130 30 130 74"
    return (
        path(handle, "none", stroke_width=14)
        + path(handle, "none", stroke="#FF6FA8", stroke_width=5)
        + path("M 36 74 L 164 74 L 174 176 L 26 176 Z", "#FF6FA8")
        + plain(path("M 38 74 L 162 74 L 163 88 L 37 88 Z", "#FFC2DA"))
        + path("M 36 74 L 164 74 L 174 176 L 26 176 Z", "none")
        + circle(70, 74, 5, INK) + circle(130, 74, 5, INK)
        + star_shape(100, 130, 26, 11, "#FFD23F", stroke_width=4.5)
        + shine(52, 120, 6, 22, 6)
    )
@picture("map")
def _map():
    panels = (
        path("M 24 52 L 74 66 L 74 170 L 24 156 Z", "#FFE9A8")
        + path("M 74 66 L 126 52 L 126 156 L 74 170 Z", "#FFF4CC")
        + path("M 126 52 L 176 66 L 176 170 L 126 156 Z", "#FFE9A8")
    )
    land = plain(
        path("M 34 80 Q 56 70 66 90 Q 70 112 52 118 Q 34 120 34 100 Z", "#9BE08F")
        + path("M 86 120 Q 104 104 118 122 Q 120 146 100 150 Q 84 148 86 120 Z", "#9BE08F")
        + path("M 134 70 Q 158 72 166 92 Q 162 112 144 108 Q 130 96 134 70 Z", "#9BE08F")
    )
    trail = path("M 48 104 Q 70 140 100 134 Q 124 128 132 104 Q 138 92 148 92", "none",
                 stroke="#FF5A5A", stroke_width=4.5, stroke_dasharray="2 9")
    return (
        panels + land + trail
        + line("M 140 84 L 156 100 M 156 84 L 140 100", 6, "#E0303A")
        + path("M 24 52 L 74 66 L 126 52 L 176 66 L 176 170 L 126 156 L 74 170 L 24 156 Z", "none")
        + line("M 74 66 L 74 170 M 126 52 L 126 156", 4)
    )


@picture("jug")
def _jug():
    body = "M 62 50 L 138 50 Q 136 82 148 112 Q 158 150 132 174 L 68 174 Q 42 150 52 112 Q 64 82 62 50 Z"
    handle = "M 142 70 Q 182 72 178 112 Q 174 142 148 148"
    return (
        path(handle, "none", stroke_width=15)
        + path(handle, "none", stroke="#3FA9F5", stroke_width=5)
        + path("M 66 52 Q 42 40 28 46 Q 44 58 58 74 Z", "#3FA9F5")
        + path(body, "#3FA9F5")
        + plain(rect(50, 118, 104, 14, "#FFFFFF", opacity="0.9"))
        + path(body, "none")
        + ellipse(100, 50, 38, 9, "#FFFFFF", stroke_width=5)
        + shine(74, 88, 6, 18, 8)
    )
@picture("key")
def _key():
    return rotated(
        -32,
        100,
        100,
        rect(144, 100, 16, 34, "#FFD23F", rx=3)
        + rect(166, 100, 14, 26, "#FFD23F", rx=3)
        + rect(84, 90, 100, 20, "#FFD23F", rx=6)
        + plain(rect(96, 95, 80, 5, "#FFF0A8", rx=2.5))
        + circle(56, 100, 40, "#FFD23F")
        + circle(50, 100, 14, CARD)
        + shine(62, 76, 14, 6, -10),
    )


# Level 2: four-letter words.


@picture("fish")
def _fish():
    return (
        path("M 140 100 L 180 64 Q 172 100 180 136 Z", "#FF9F1C")
        + ellipse(94, 100, 62, 44, "#3FA9F5")
        + path("M 82 60 Q 100 36 124 64", "#1F7FCC")
        + plain(path("M 94 100 Q 110 120 94 140 Q 130 130 140 110 Z", "#1F7FCC", opacity="0.5"))
        + eyes(66, 90, 0, 8)
        + smile(62, 114, 16, 4.5)
        + shine(100, 76, 16, 6, -10)
        + circle(34, 52, 8, "#D6F0FF", stroke_width=3.5)
        + circle(48, 30, 5, "#D6F0FF", stroke_width=3)
    )


@picture("tree")
def _tree():
    return (
        path("M 86 176 L 90 110 L 110 110 L 114 176 Z", "#A86A3C")
        + path("M 100 24 C 128 24 140 44 138 56 C 162 60 170 90 154 106 C 162 128 140 146 120 138 C 108 152 84 150 76 138 C 54 146 36 126 46 106 C 30 90 40 62 62 58 C 62 40 76 24 100 24 Z", "#5CCB5F")
        + shine(78, 62, 14, 8, -30)
        + circle(70, 100, 7, "#FF5A5A", stroke_width=4) + circle(124, 74, 7, "#FF5A5A", stroke_width=4)
        + circle(128, 116, 7, "#FF5A5A", stroke_width=4)
        + plain(rect(20, 174, 160, 8, "#9BE08F", rx=4))
    )


@picture("bird")
def _bird():
    return (
        line("M 86 148 L 82 170 M 110 148 L 112 170", 6, "#E07800")
        + path("M 150 96 L 184 78 L 178 110 Z", "#1F7FCC")
        + ellipse(100, 110, 56, 44, "#3FA9F5")
        + circle(70, 80, 32, "#3FA9F5")
        + plain(ellipse(88, 128, 30, 18, "#D6F0FF"))
        + path("M 94 100 Q 130 84 150 110 Q 124 132 94 100 Z", "#1F7FCC")
        + path("M 40 78 L 20 88 L 42 94 Z", "#FFB020", stroke_width=4)
        + eyes(62, 72, 0, 6)
        + blush(66, 92, 0, 6)
    )


@picture("moon")
def _moon():
    return (
        path("M 120 24 A 76 76 0 1 0 176 130 A 62 62 0 1 1 120 24 Z", "#FFE066")
        + plain(circle(66, 78, 8, "#F4C430", opacity="0.6") + circle(84, 146, 10, "#F4C430", opacity="0.6"))
        + ellipse(62, 106, 6, 8, INK, stroke="none")
        + line("M 60 126 Q 70 134 80 126", 4.5)
        + star_shape(150, 56, 16, 7, "#FFF6C0", stroke_width=4)
        + star_shape(168, 96, 10, 4.5, "#FFF6C0", stroke_width=3.5)
    )


@picture("star")
def _star():
    return (
        star_shape(100, 106, 80, 36, "#FFD23F")
        + shine(74, 82, 10, 5, -30)
        + face(100, 104, 34, 7, 18)
    )


@picture("shoe")
def _shoe():
    upper = "M 28 150 L 30 92 Q 32 76 48 76 L 70 78 Q 80 102 104 104 L 138 108 Q 176 116 182 146 L 182 152 Z"
    laces = ""
    for i in range(4):  # criss-cross laces over the instep
        x, y = 82 + i * 14, 92 + i * 4
        laces += line(f"M {x} {y} L {x + 14} {y + 10} M {x} {y + 10} L {x + 14} {y}", 8.5)
        laces += line(f"M {x} {y} L {x + 14} {y + 10} M {x} {y + 10} L {x + 14} {y}", 3.5, "#FFFFFF")
    bow = (
        path("M 82 90 Q 58 70 60 88 Q 62 100 82 92 Z", "#FFFFFF", stroke_width=4)
        + path("M 82 90 Q 84 64 98 74 Q 104 84 84 92 Z", "#FFFFFF", stroke_width=4)
        + line("M 82 92 Q 74 106 66 112 M 84 92 Q 86 108 80 118", 4)
        + circle(82, 91, 4, "#FFFFFF", stroke_width=3.5)
    )
    return (
        plain(ellipse(104, 172, 82, 8, "#D6DAE6"))
        + path("M 66 78 Q 64 58 80 56 Q 92 58 92 86 Z", "#3FA9F5")
        + path(upper, "#3FA9F5")
        + plain(path("M 140 110 Q 174 118 180 146 L 150 146 Q 150 124 140 110 Z", "#FFFFFF"))
        + plain(path("M 30 120 Q 60 124 70 146 L 30 146 Z", "#1F6FC8", opacity="0.6"))
        + path(upper, "none")
        + rect(22, 144, 166, 22, "#FFFFFF", rx=10)
        + plain(rect(26, 156, 158, 6, "#D6DAE6", rx=3))
        + rect(22, 144, 166, 22, "none", rx=10)
        + laces
        + bow
        + shine(44, 98, 5, 14, 0)
    )


@picture("kite")
def _kite():
    return (
        line("M 100 140 Q 70 160 90 176 Q 110 186 80 192", 4)
        + path("M 60 164 l -10 -8 l 0 16 Z M 60 164 l 10 -8 l 0 16 Z", "#FFD23F", stroke_width=3.5)
        + path("M 86 184 l -10 -8 l 0 16 Z M 86 184 l 10 -8 l 0 16 Z", "#5CCB5F", stroke_width=3.5)
        + path("M 100 22 L 150 76 L 100 142 L 50 76 Z", "#FF6FA8")
        + plain(path("M 100 22 L 150 76 L 100 76 Z", "#FFC2DA") + path("M 50 76 L 100 76 L 100 142 Z", "#E0407F"))
        + path("M 100 22 L 150 76 L 100 142 L 50 76 Z", "none")
        + line("M 100 22 L 100 142 M 50 76 L 150 76", 4)
    )


@picture("drum")
def _drum():
    zig = "M 42 90 " + " ".join(f"L {42 + i * 14.5} {148 if i % 2 else 90}" for i in range(1, 9))
    return (
        path("M 42 84 L 42 148 Q 100 172 158 148 L 158 84 Z", "#FF5A5A")
        + line(zig, 5, "#FFD23F")
        + path("M 42 84 L 42 148 Q 100 172 158 148 L 158 84", "none")
        + ellipse(100, 84, 58, 18, "#FFF6E0")
        + line("M 66 30 L 96 78", 8, INK) + line("M 66 30 L 96 78", 3, "#E6B07A")
        + circle(64, 28, 8, "#FFD23F", stroke_width=4)
        + line("M 142 30 L 112 78", 8, INK) + line("M 142 30 L 112 78", 3, "#E6B07A")
        + circle(144, 28, 8, "#FFD23F", stroke_width=4)
    )


@picture("lamp")
def _lamp():
    return (
        plain(circle(100, 64, 70, "#FFF0A8", opacity="0.6"))
        + rect(94, 100, 12, 56, "#B8BCC8", rx=4)
        + ellipse(100, 164, 40, 12, "#9B6CF0")
        + path("M 70 34 L 130 34 L 154 104 L 46 104 Z", "#FFD23F")
        + plain(path("M 78 42 L 88 42 L 76 96 L 64 96 Z", "#FFF6C0"))
        + path("M 70 34 L 130 34 L 154 104 L 46 104 Z", "none")
    )


@picture("sock")
def _sock():
    return (
        path("M 70 24 L 130 24 L 130 110 Q 132 124 146 132 Q 170 144 160 166 Q 150 184 118 176 L 72 150 Q 58 140 62 120 L 70 24 Z", "#FF6FA8")
        + plain(path("M 69 58 L 130 58 L 130 76 L 68 76 Z", "#FFFFFF") + path("M 67 94 L 130 94 L 130 110 L 66 110 Z", "#FFFFFF"))
        + plain(path("M 136 130 Q 170 144 160 166 Q 150 182 122 176 Q 146 160 136 130 Z", "#E0407F"))
        + path("M 70 24 L 130 24 L 130 110 Q 132 124 146 132 Q 170 144 160 166 Q 150 184 118 176 L 72 150 Q 58 140 62 120 L 70 24 Z", "none")
        + rect(66, 22, 68, 18, "#FFC2DA", rx=6)
    )


@picture("hand")
def _hand():
    fingers = (
        rect(60, 42, 22, 64, "#FFD0A8", rx=11)
        + rect(84, 28, 22, 76, "#FFD0A8", rx=11)
        + rect(108, 34, 22, 72, "#FFD0A8", rx=11)
        + rect(132, 52, 20, 58, "#FFD0A8", rx=10)
    )
    return (
        fingers
        + rotated(-40, 50, 120, rect(40, 96, 22, 56, "#FFD0A8", rx=11))
        + path("M 56 96 L 152 96 L 150 140 Q 144 176 104 176 Q 66 176 58 146 Z", "#FFD0A8")
        + plain(rect(62, 86, 88, 20, "#FFD0A8"))
        + line("M 84 90 L 84 100 M 107 88 L 107 100 M 130 92 L 130 102", 4, "#E0A070")
    )


@picture("bike")
def _bike():
    return (
        circle(52, 130, 34, "#D6F0FF", stroke_width=7) + circle(52, 130, 5, INK)
        + circle(148, 130, 34, "#D6F0FF", stroke_width=7) + circle(148, 130, 5, INK)
        + line("M 52 130 L 84 82 L 134 82 L 100 130 Z M 52 130 L 100 130 M 84 82 L 78 68 M 134 82 L 148 130", 8, "#FF5A5A")
        + line("M 134 82 L 128 60 L 144 56", 6, INK)
        + path("M 64 62 Q 80 58 92 64 L 90 70 L 66 70 Z", INK, stroke_width=4)
        + circle(100, 130, 8, "#B8BCC8", stroke_width=4)
    )


@picture("boat")
def _boat():
    return (
        water(150)
        + line("M 98 26 L 98 124", 6)
        + path("M 104 30 Q 150 70 156 118 L 104 118 Z", "#FFFFFF")
        + path("M 92 46 Q 56 84 50 118 L 92 118 Z", "#FFD23F")
        + path("M 98 26 L 126 34 L 98 42 Z", "#FF5A5A", stroke_width=4)
        + path("M 28 124 L 172 124 L 150 160 L 50 160 Z", "#FF9F1C")
        + plain(rect(40, 132, 122, 7, "#FFFFFF", opacity="0.7"))
        + path("M 28 124 L 172 124 L 150 160 L 50 160 Z", "none")
    )


@picture("leaf")
def _leaf():
    return (
        line("M 58 150 L 34 176", 7)
        + path("M 56 152 C 30 100 60 34 168 28 C 170 120 120 168 56 152 Z", "#5CCB5F")
        + line("M 56 152 Q 100 100 150 44", 5, "#33A03A")
        + line("M 80 122 L 76 90 M 100 100 L 98 66 M 120 78 L 122 50 M 86 116 L 118 118 M 106 92 L 138 94 M 126 70 L 152 70", 4, "#33A03A")
        + shine(90, 70, 16, 7, -40)
    )


@picture("flag")
def _flag():
    return (
        line("M 46 26 L 46 180", 8)
        + circle(46, 24, 8, "#FFD23F", stroke_width=4)
        + path("M 50 36 Q 86 20 116 40 Q 146 60 176 44 L 176 116 Q 146 132 116 112 Q 86 92 50 108 Z", "#3FA9F5")
        + star_shape(112, 74, 24, 10, "#FFE066", stroke_width=4)
        + path("M 50 36 Q 86 20 116 40 Q 146 60 176 44 L 176 116 Q 146 132 116 112 Q 86 92 50 108 Z", "none")
        + ellipse(46, 182, 26, 8, "#8D93A3")
    )


@picture("crab")
def _crab():
    legs = "".join(
        line(f"M {100 + s * 40} {118 + i * 14} q {s * 22} 2 {s * 34} {16 + i * 4}", 6) for s in (-1, 1) for i in range(3)
    )
    return (
        legs
        + line("M 66 96 L 44 66 M 134 96 L 156 66", 7)
        + path("M 22 58 Q 20 30 44 30 L 40 50 L 58 46 Q 58 70 34 70 Q 24 68 22 58 Z", "#FF5A5A")
        + path("M 178 58 Q 180 30 156 30 L 160 50 L 142 46 Q 142 70 166 70 Q 176 68 178 58 Z", "#FF5A5A")
        + ellipse(100, 120, 54, 38, "#FF5A5A")
        + line("M 84 86 L 80 68 M 116 86 L 120 68", 5)
        + circle(80, 64, 10, "#FFFFFF", stroke_width=4) + circle(120, 64, 10, "#FFFFFF", stroke_width=4)
        + plain(circle(82, 64, 5, INK) + circle(122, 64, 5, INK))
        + smile(100, 124, 24)
        + blush(100, 118, 60, 6)
    )


@picture("tent")
def _tent():
    return (
        ground(164)
        + line("M 100 36 L 100 14", 5)
        + path("M 100 14 L 124 20 L 100 28 Z", "#FF5A5A", stroke_width=4)
        + path("M 100 36 L 178 166 L 22 166 Z", "#FF9F1C")
        + plain(path("M 100 36 L 178 166 L 150 166 Z", "#E07800", opacity="0.5"))
        + path("M 100 36 L 178 166 L 22 166 Z", "none")
        + path("M 100 84 L 128 166 L 72 166 Z", "#4A4F6B")
        + path("M 100 84 L 72 166 L 58 166 Q 80 130 100 84 Z", "#FFD08A", stroke_width=4)
        + line("M 22 166 L 8 178 M 178 166 L 192 178", 4)
        + shine(70, 110, 5, 22, 30)
    )


@picture("book")
def _book():
    return (
        path("M 16 62 Q 58 46 100 60 Q 142 46 184 62 L 184 166 Q 142 152 100 168 Q 58 152 16 166 Z", "#3FA9F5")
        + path("M 26 52 Q 64 38 100 54 L 100 158 Q 64 142 26 156 Z", "#FFFFFF")
        + path("M 174 52 Q 136 38 100 54 L 100 158 Q 136 142 174 156 Z", "#FFFFFF")
        + "".join(
            line(f"M 40 {y} Q 66 {y - 8} 88 {y + 2} M 112 {y + 2} Q 134 {y - 8} 160 {y}", 4, "#B8C6DA")
            for y in (78, 96, 114, 132)
        )
        + line("M 100 54 L 100 160", 5)
    )


@picture("worm")
def _worm():
    body = "M 34 160 Q 30 112 70 116 Q 108 122 112 92 Q 116 62 146 62"
    rings = "".join(
        line(d, 3.5, "#E0407F")
        for d in ("M 42 142 L 58 140", "M 66 108 L 70 124", "M 92 106 L 104 120", "M 106 84 L 122 88")
    )
    return (
        plain(ellipse(44, 170, 40, 12, "#A86A3C"))
        + path(body, "none", stroke_width=38)
        + path(body, "none", stroke="#FF9FC0", stroke_width=25)
        + rings
        + circle(150, 62, 26, "#FF9FC0")
        + eyes(150, 56, 22, 5)
        + smile(150, 70, 14, 4)
        + blush(150, 68, 40, 5)
        + plain(ellipse(44, 172, 40, 10, "#A86A3C"))
        + line("M 6 172 Q 44 160 84 172", 5)
    )


@picture("baby")
def _baby():
    return (
        path("M 40 200 Q 40 150 100 148 Q 160 150 160 200 Z", "#A8DDFF")
        + circle(100, 94, 60, "#FFD9C0")
        + line("M 100 36 Q 88 22 100 14 Q 112 20 104 30", 5)
        + eyes(100, 90, 44, 6)
        + blush(100, 110, 80, 9)
        + circle(100, 124, 13, "#FF9FC0", stroke_width=5)
        + ellipse(100, 124, 22, 8, "#8FD3FF", stroke_width=4.5)
        + circle(100, 124, 5, "#FFFFFF", stroke_width=3)
        + ellipse(40, 96, 8, 12, "#FFD9C0") + ellipse(160, 96, 8, 12, "#FFD9C0")
        + shine(76, 62, 12, 6, -25)
    )


# Level 3: five-letter words.


@picture("train")
def _train():
    return (
        plain(circle(54, 30, 12, "#E6E8EE") + circle(72, 20, 9, "#E6E8EE"))
        + rect(44, 44, 24, 36, "#4A4F6B", rx=4)
        + rect(24, 78, 106, 62, "#FF5A5A", rx=10)
        + rect(108, 48, 66, 92, "#FF5A5A", rx=10)
        + rect(122, 60, 38, 30, "#A8DDFF", rx=6)
        + rect(100, 40, 82, 14, "#9B6CF0", rx=6)
        + path("M 24 128 L 10 150 L 30 150 Z", "#FFD23F", stroke_width=4)
        + plain(rect(28, 100, 96, 8, "#FFC2C2"))
        + wheel(50, 146, 18) + wheel(96, 146, 18) + wheel(146, 146, 20)
        + line("M 14 176 L 186 176", 6)
    )


@picture("clock")
def _clock():
    ticks = ""
    import math

    for i in range(12):
        a = math.pi * i / 6
        r1, r2 = (56, 66) if i % 3 else (50, 66)
        ticks += f"M {100 + r1 * math.sin(a):.1f} {106 - r1 * math.cos(a):.1f} L {100 + r2 * math.sin(a):.1f} {106 - r2 * math.cos(a):.1f} "
    return (
        circle(58, 40, 18, "#FFD23F") + circle(142, 40, 18, "#FFD23F")
        + line("M 70 170 L 62 184 M 130 170 L 138 184", 7)
        + circle(100, 106, 78, "#3FA9F5")
        + circle(100, 106, 66, "#FFFFFF")
        + line(ticks, 4.5)
        + line("M 100 106 L 100 62 M 100 106 L 132 120", 7)
        + circle(100, 106, 7, "#FF5A5A", stroke_width=4)
    )


@picture("snake")
def _snake():
    body = "M 36 160 C 36 120 90 130 100 110 C 112 86 60 80 70 50 C 78 30 110 28 126 34"
    return (
        path(body, "none", stroke_width=36)
        + path(body, "none", stroke="#5CCB5F", stroke_width=24)
        + line("M 44 150 L 52 140 M 72 130 L 80 124 M 96 116 L 100 104 M 82 80 L 72 74", 4, "#FFD23F")
        + ellipse(140, 44, 26, 20, "#5CCB5F")
        + path("M 164 48 L 184 50 L 178 44 M 184 50 L 178 56", "none", stroke="#FF5A5A", stroke_width=4)
        + eyes(140, 36, 20, 5)
        + smile(146, 52, 14, 4)
        + ellipse(30, 164, 10, 6, "#5CCB5F")
    )


@picture("sheep")
def _sheep():
    import math

    wool = ""
    for i in range(12):
        a = 2 * math.pi * i / 12
        wool += circle(104 + 56 * math.cos(a), 106 + 38 * math.sin(a), 18, "#FFFFFF")
    return (
        line("M 76 140 L 76 176 M 96 146 L 96 178 M 116 146 L 116 178 M 136 140 L 136 176", 9)
        + wool
        + plain(ellipse(104, 106, 62, 42, "#FFFFFF"))
        + rotated(-20, 40, 70, ellipse(40, 70, 14, 8, "#4A4F6B"))
        + ellipse(54, 92, 24, 28, "#4A4F6B")
        + circle(60, 66, 14, "#FFFFFF")
        + eyes(52, 92, 20, 4.5)
        + plain(circle(60, 110, 3, "#FF8FA8"))
    )


@picture("cloud")
def _cloud():
    return (
        path("M 50 140 Q 20 140 22 114 Q 26 90 52 94 Q 54 60 88 60 Q 110 44 130 66 Q 168 62 166 98 Q 186 106 180 126 Q 174 142 152 140 Z", "#FFFFFF")
        + plain(path("M 40 130 Q 100 142 170 128 Q 168 138 152 140 L 50 140 Q 38 140 40 130 Z", "#D6E8FF"))
        + path("M 50 140 Q 20 140 22 114 Q 26 90 52 94 Q 54 60 88 60 Q 110 44 130 66 Q 168 62 166 98 Q 186 106 180 126 Q 174 142 152 140 Z", "none")
        + face(100, 100, 40, 6, 18)
    )


@picture("robot")
def _robot():
    return (
        line("M 100 44 L 100 26", 5)
        + circle(100, 22, 8, "#FF5A5A", stroke_width=4)
        + rect(26, 72, 14, 30, "#FFD23F", rx=5) + rect(160, 72, 14, 30, "#FFD23F", rx=5)
        + rect(38, 44, 124, 88, "#A8DDFF", rx=18)
        + circle(74, 82, 16, "#FFFFFF") + circle(126, 82, 16, "#FFFFFF")
        + plain(circle(74, 82, 8, INK) + circle(126, 82, 8, INK))
        + rect(72, 108, 56, 12, "#FFFFFF", rx=6, stroke_width=4)
        + line("M 86 108 L 86 120 M 100 108 L 100 120 M 114 108 L 114 120", 3)
        + rect(60, 138, 80, 46, "#8FB8E8", rx=10)
        + circle(86, 160, 7, "#FFD23F", stroke_width=4) + circle(114, 160, 7, "#5CCB5F", stroke_width=4)
    )


@picture("truck")
def _truck():
    return (
        rect(18, 58, 104, 80, "#5CCB5F", rx=8)
        + plain(rect(26, 66, 10, 64, "#B5EDB0", rx=4))
        + path("M 122 78 L 160 78 Q 168 78 172 86 L 184 110 L 184 138 L 122 138 Z", "#FF9F1C")
        + path("M 132 88 L 158 88 L 170 110 L 132 110 Z", "#A8DDFF", stroke_width=5)
        + circle(180, 124, 5, "#FFF0A8", stroke_width=3.5)
        + wheel(48, 142, 18) + wheel(92, 142, 18) + wheel(156, 142, 18)
    )


@picture("grass")
def _grass():
    blades = ""
    for i, (x, h, lean) in enumerate(
        ((30, 70, -10), (52, 110, 8), (74, 86, -6), (96, 124, 4), (118, 92, 10), (140, 116, -8), (164, 80, 6))
    ):
        colour = "#5CCB5F" if i % 2 else "#7ED957"
        blades += path(f"M {x - 12} 176 Q {x + lean} {176 - h * 0.5} {x + lean * 2} {176 - h} Q {x + 8} {176 - h * 0.45} {x + 12} 176 Z", colour)
    return blades + rect(10, 172, 180, 24, "#33A03A")


@picture("shell")
def _shell():
    ribs = "".join(line(f"M 100 166 L {x} {y}", 4.5, "#E0407F") for x, y in ((48, 70), (74, 44), (100, 36), (126, 44), (152, 70)))
    return (
        path("M 84 152 L 70 176 L 130 176 L 116 152 Z", "#FF8FB8")
        + path("M 100 166 L 30 100 Q 30 36 100 30 Q 170 36 170 100 Z", "#FFB8D0")
        + ribs
        + shine(70, 64, 8, 14, -30)
    )


@picture("crown")
def _crown():
    return (
        path("M 30 150 L 22 58 L 64 98 L 100 42 L 136 98 L 178 58 L 170 150 Z", "#FFD23F")
        + rect(26, 140, 148, 26, "#FFB020", rx=8)
        + circle(22, 56, 9, "#FF6FA8", stroke_width=4) + circle(100, 38, 10, "#FF6FA8", stroke_width=4)
        + circle(178, 56, 9, "#FF6FA8", stroke_width=4)
        + circle(100, 112, 12, "#3FA9F5", stroke_width=4)
        + circle(60, 124, 8, "#5CCB5F", stroke_width=4) + circle(140, 124, 8, "#5CCB5F", stroke_width=4)
        + shine(48, 100, 5, 14, -10)
    )


@picture("house")
def _house():
    return (
        rect(130, 34, 20, 40, "#B5774A", rx=3)
        + rect(40, 90, 120, 86, "#FFF0A8")
        + path("M 24 98 L 100 30 L 176 98 Z", "#FF5A5A")
        + rect(86, 122, 30, 54, "#3FA9F5", rx=6)
        + circle(108, 152, 3.5, "#FFD23F", stroke_width=2.5)
        + rect(52, 112, 26, 26, "#A8DDFF", rx=4) + rect(124, 112, 26, 26, "#A8DDFF", rx=4)
        + line("M 65 112 L 65 138 M 52 125 L 78 125 M 137 112 L 137 138 M 124 125 L 150 125", 3.5)
    )


@picture("brush")
def _brush():
    return rotated(
        40,
        100,
        100,
        rect(90, 92, 20, 94, "#C98A4B", rx=10)
        + plain(rect(95, 100, 5, 70, "#E6B07A", rx=2))
        + rect(86, 70, 28, 28, "#B8BCC8", rx=4)
        + path("M 86 72 Q 80 40 100 14 Q 120 40 114 72 Z", "#FF6FA8"),
    ) + path("M 28 160 Q 50 140 70 156 Q 86 170 60 178 Q 36 182 28 160 Z", "#FF6FA8", stroke_width=4)


@picture("whale")
def _whale():
    blue, belly = "#3F7FE0", "#CFE6FF"
    body = (
        "M 20 118 Q 22 70 78 66 Q 122 64 142 96 Q 150 110 160 104 Q 166 96 162 82 "
        "Q 170 110 150 128 Q 126 150 80 150 Q 22 152 20 118 Z"
    )
    tail = "M 156 88 Q 150 60 130 48 Q 150 46 162 60 Q 168 40 188 36 Q 178 58 170 88 Z"
    spout = (
        path("M 70 68 Q 68 44 74 26 L 84 26 Q 90 44 86 68 Z", "#8FD3FF", stroke_width=4.5)
        + path("M 74 28 Q 54 6 28 20 Q 48 18 60 38 Z", "#8FD3FF", stroke_width=4.5)
        + path("M 84 28 Q 104 6 130 20 Q 110 18 98 38 Z", "#8FD3FF", stroke_width=4.5)
        + circle(30, 38, 5, "#8FD3FF", stroke_width=3.5) + circle(128, 38, 5, "#8FD3FF", stroke_width=3.5)
        + circle(42, 50, 3.5, "#8FD3FF", stroke_width=3) + circle(116, 50, 3.5, "#8FD3FF", stroke_width=3)
    )
    return (
        spout
        + water(150)
        + path(tail, blue)
        + path(body, blue)
        + plain(path("M 26 124 Q 50 146 90 146 Q 126 144 144 126 Q 110 132 80 130 Q 46 128 26 124 Z", belly))
        + line("M 40 132 Q 80 144 126 134", 3, "#9CC3EE")
        + path(body, "none")
        + path("M 70 128 Q 82 150 104 152 Q 96 136 88 126 Z", blue, stroke_width=5)
        + eyes(54, 98, 0, 6.5)
        + blush(70, 114, 0, 6)
        + line("M 24 114 Q 42 128 62 114", 5)
        + shine(100, 80, 22, 7, 3)
    )


@picture("tooth")
def _tooth():
    return (
        path("M 52 46 Q 76 30 100 44 Q 124 30 148 46 Q 170 64 156 106 Q 148 130 146 162 Q 144 182 132 180 Q 120 178 116 150 Q 110 132 100 132 Q 90 132 84 150 Q 80 178 68 180 Q 56 182 54 162 Q 52 130 44 106 Q 30 64 52 46 Z", "#FFFFFF")
        + shine(64, 66, 6, 14, -20)
        + face(100, 84, 36, 6, 16)
        + star_shape(166, 40, 14, 6, "#FFE066", stroke_width=3.5)
    )


@picture("snail")
def _snail():
    return (
        path("M 20 160 Q 20 138 48 134 L 60 118 Q 64 92 56 70 L 52 50 Q 50 40 58 42 Q 62 50 64 66 L 72 66 Q 76 48 82 42 Q 88 42 84 54 L 80 72 Q 92 100 92 132 L 168 134 Q 184 140 176 160 Z", "#FFD9A8")
        + circle(122, 98, 46, "#FF9F6A")
        + line("M 122 98 m 0 -8 a 8 8 0 1 1 -8 8 a 16 16 0 0 1 16 -16 a 24 24 0 0 1 24 24 a 32 32 0 0 1 -32 32 a 40 40 0 0 1 -40 -40", 5, "#C0503A")
        + circle(56, 40, 5, INK) + circle(86, 40, 5, INK)
        + eyes(70, 94, 18, 4.5)
        + smile(72, 110, 12, 4)
    )


@picture("horse")
def _horse():
    coat, dark, hoof = "#B5743F", "#8A5230", "#4A4F6B"
    legs_far = rect(72, 122, 14, 52, dark, rx=6) + rect(124, 122, 14, 52, dark, rx=6)
    legs_near = rect(48, 120, 16, 54, coat, rx=7) + rect(142, 118, 16, 56, coat, rx=7)
    hooves = "".join(rect(x - 1, 168, w + 2, 12, hoof, rx=4) for x, w in ((72, 14), (124, 14), (48, 16), (142, 16)))
    neck = "M 124 98 Q 130 64 146 44 L 170 52 Q 166 84 158 112 Z"
    head = "M 144 46 Q 150 30 166 32 Q 176 34 180 48 L 190 76 Q 192 90 178 92 Q 166 92 160 80 Z"
    return (
        ground(176)
        + path("M 46 98 Q 22 100 20 128 Q 20 150 30 164 Q 38 140 40 126 Q 44 112 54 106 Z", "#5A3218")
        + legs_far
        + ellipse(100, 106, 60, 30, coat)
        + legs_near
        + hooves
        + path(neck, coat)
        + path("M 146 40 L 148 18 L 160 34 Z", coat, stroke_width=5)
        + path(head, coat)
        + plain(path("M 172 62 Q 186 64 190 78 Q 192 90 178 92 Q 166 92 162 80 Q 164 66 172 62 Z", "#D9A06B"))
        + path(head, "none")
        + path("M 148 40 Q 134 40 132 54 L 124 58 Q 128 66 122 72 L 114 78 Q 120 86 114 92 L 108 100 Q 118 104 126 100 Q 128 66 150 46 Z", "#5A3218", stroke_width=5)
        + path("M 148 38 Q 136 36 138 50 Q 144 42 152 44 Z", "#5A3218", stroke_width=4)
        + ellipse(164, 52, 5, 6, INK, stroke="none") + circle(166, 50, 2, "#FFFFFF", stroke="none")
        + ellipse(182, 80, 2.5, 4, INK, stroke="none")
        + line("M 174 88 Q 180 90 186 86", 3.5)
        + shine(78, 92, 18, 6, -8)
    )


@picture("shark")
def _shark():
    body = (
        "M 20 108 Q 50 72 112 74 Q 146 76 160 96 L 186 70 L 180 108 L 188 146 L 160 122 "
        "Q 146 142 112 144 Q 50 146 20 108 Z"
    )
    return (
        water(156)
        + path("M 86 78 L 106 32 L 122 78 Z", "#8DA3BF")
        + path("M 90 132 L 108 168 L 118 134 Z", "#8DA3BF")
        + path(body, "#8DA3BF")
        + plain(path("M 24 112 Q 60 140 112 140 Q 140 138 156 122 Q 120 120 90 118 Q 50 116 24 112 Z", "#FFFFFF"))
        + path(body, "none")
        + path("M 34 116 L 72 120 L 68 128 L 62 121 L 57 129 L 52 120 L 47 127 L 42 118 Z", "#FFFFFF", stroke_width=4)
        + line("M 30 114 Q 50 124 74 120", 5)
        + eyes(52, 96, 0, 6)
        + line("M 88 98 Q 92 106 88 114 M 98 98 Q 102 106 98 114", 4)
        + shine(110, 86, 22, 5, 3)
    )


@picture("panda")
def _panda():
    patch = "#2A2F4F"
    return (
        ears(100, 56, 110, 24, patch, pointed=False)
        + ellipse(100, 108, 68, 60, "#FFFFFF")
        + rotated(-20, 74, 102, ellipse(74, 102, 16, 22, patch))
        + rotated(20, 126, 102, ellipse(126, 102, 16, 22, patch))
        + plain(circle(76, 100, 8, "#FFFFFF") + circle(124, 100, 8, "#FFFFFF"))
        + plain(circle(78, 101, 4.5, INK) + circle(122, 101, 4.5, INK))
        + ellipse(100, 126, 11, 7, INK)
        + line("M 100 132 Q 100 142 90 144 M 100 132 Q 100 142 110 144", 4)
        + blush(100, 130, 100, 8)
    )


@picture("ghost")
def _ghost():
    body = (
        "M 44 170 L 44 90 Q 44 30 100 30 Q 156 30 156 90 L 156 170 "
        "Q 146 182 137 170 Q 128 158 119 170 Q 110 182 100 170 Q 90 158 81 170 Q 72 182 63 170 Q 54 158 44 170 Z"
    )
    return (
        path("M 46 104 Q 20 104 18 82", "none", stroke_width=16)
        + path("M 46 104 Q 20 104 18 82", "none", stroke="#FFFFFF", stroke_width=6)
        + path("M 154 104 Q 180 104 182 82", "none", stroke_width=16)
        + path("M 154 104 Q 180 104 182 82", "none", stroke="#FFFFFF", stroke_width=6)
        + path(body, "#FFFFFF")
        + plain(path("M 140 60 Q 150 80 148 166 Q 154 168 156 166 L 156 90 Q 156 64 140 50 Z", "#D6DAE6"))
        + eyes(100, 82, 40, 8)
        + ellipse(100, 116, 11, 14, INK)
        + blush(100, 102, 76, 7)
    )


@picture("piano")
def _piano():
    keys = "".join(line(f"M {x} 118 L {x} 146", 3.5) for x in range(42, 170, 16))
    black = "".join(rect(x - 4, 118, 9, 17, INK, stroke="none") for x in (42, 58, 90, 106, 122, 154))
    return (
        rect(34, 146, 12, 30, "#8A5A34", rx=3) + rect(154, 146, 12, 30, "#8A5A34", rx=3)
        + rect(30, 34, 140, 84, "#B5774A", rx=10)
        + plain(rect(42, 46, 116, 10, "#D9A066", rx=5))
        + rect(70, 64, 60, 40, "#FFFFFF", rx=4, stroke_width=4)
        + line("M 84 74 L 84 92 M 116 72 L 116 88 M 84 74 L 116 72", 4)
        + ellipse(79, 92, 6, 4.5, INK, stroke="none") + ellipse(111, 88, 6, 4.5, INK, stroke="none")
        + rect(22, 114, 156, 34, "#FFFFFF", rx=5)
        + keys + black
        + rect(22, 114, 156, 34, "none", rx=5)
        + rect(18, 108, 164, 10, "#8A5A34", rx=4)
    )


# Bonus Level 1: animals.


@picture("duck")
def _duck():
    return (
        water(160)
        + path("M 36 116 Q 36 166 104 166 Q 168 166 170 112 Q 150 124 130 118 Q 126 96 112 90 Q 96 120 60 110 Q 44 104 36 116 Z", "#FFD23F")
        + circle(74, 74, 34, "#FFD23F")
        + path("M 100 126 Q 124 120 142 132 Q 124 150 100 126 Z", "#FFB020", stroke_width=5)
        + path("M 40 72 Q 20 74 18 86 Q 30 94 46 88 Z", "#FF9F1C", stroke_width=5)
        + eyes(70, 66, 0, 6)
        + blush(80, 86, 0, 6)
    )


@picture("frog")
def _frog():
    return (
        circle(62, 62, 26, "#7ED957") + circle(138, 62, 26, "#7ED957")
        + ellipse(100, 116, 76, 58, "#7ED957")
        + circle(62, 60, 15, "#FFFFFF", stroke_width=4) + circle(138, 60, 15, "#FFFFFF", stroke_width=4)
        + plain(circle(64, 62, 8, INK) + circle(140, 64, 8, INK) + circle(67, 58, 3, "#FFFFFF") + circle(143, 60, 3, "#FFFFFF"))
        + path("M 48 116 Q 100 158 152 116", "none", stroke_width=6)
        + blush(100, 110, 130, 10)
        + plain(ellipse(100, 152, 40, 12, "#B5EDB0"))
        + plain(circle(92, 92, 3, "#33A03A") + circle(108, 92, 3, "#33A03A"))
    )


@picture("lion")
def _lion():
    import math

    mane = "".join(
        circle(100 + 62 * math.cos(2 * math.pi * i / 14), 100 + 62 * math.sin(2 * math.pi * i / 14), 22, "#E07800")
        for i in range(14)
    )
    return (
        mane
        + plain(circle(100, 100, 64, "#E07800"))
        + circle(66, 58, 13, "#FFD23F") + circle(134, 58, 13, "#FFD23F")
        + circle(100, 104, 52, "#FFD23F")
        + plain(ellipse(100, 126, 28, 20, "#FFF0A8"))
        + eyes(100, 94, 38, 7)
        + path("M 90 116 L 110 116 Q 100 130 90 116 Z", "#8A4B2A", stroke_width=4)
        + line("M 100 124 L 100 132 Q 92 140 84 134 M 100 132 Q 108 140 116 134", 4)
    )


@picture("goat")
def _goat():
    return (
        path("M 74 54 Q 66 20 40 14 Q 58 32 60 60", "#8D93A3", stroke_width=5)
        + path("M 126 54 Q 134 20 160 14 Q 142 32 140 60", "#8D93A3", stroke_width=5)
        + rotated(-35, 40, 84, ellipse(40, 84, 26, 11, "#C98A4B"))
        + rotated(35, 160, 84, ellipse(160, 84, 26, 11, "#C98A4B"))
        + path("M 92 150 L 100 194 L 112 150 Z", "#F4F1EA", stroke_width=5)
        + path("M 60 64 Q 100 40 140 64 Q 146 108 128 138 Q 114 160 100 160 Q 86 160 72 138 Q 54 108 60 64 Z", "#C98A4B")
        + plain(path("M 92 54 L 108 54 L 112 120 L 88 120 Z", "#F4F1EA"))
        + path("M 74 134 Q 100 128 126 134 Q 124 162 100 162 Q 76 162 74 134 Z", "#F4F1EA", stroke_width=5)
        + eyes(100, 92, 46, 6)
        + plain(ellipse(92, 140, 4, 5, INK) + ellipse(108, 140, 4, 5, INK))
        + path("M 92 150 L 100 194 L 112 150", "none", stroke_width=5)
    )


@picture("mouse")
def _mouse():
    return (
        line("M 150 140 Q 186 140 178 110 Q 172 92 186 80", 5, "#FF8FB8")
        + circle(56, 60, 30, "#B8BCC8") + circle(144, 60, 30, "#B8BCC8")
        + plain(circle(56, 60, 18, "#FFC2DA") + circle(144, 60, 18, "#FFC2DA"))
        + path("M 40 110 Q 40 68 100 68 Q 160 68 160 110 Q 160 150 100 158 Q 40 150 40 110 Z", "#C8CCD6")
        + eyes(100, 102, 40, 7)
        + circle(100, 126, 8, "#FF6FA8", stroke_width=4)
        + whiskers(100, 128, 58)
        + blush(100, 124, 80, 7)
    )


@picture("zebra")
def _zebra():
    # Seen from the side, facing left: striped body, neck and legs, a dark mane and muzzle.
    body = "M 64 96 Q 64 70 100 70 L 136 70 Q 166 70 166 98 Q 166 126 136 126 L 94 126 Q 64 126 64 96 Z"
    neck = "M 62 104 L 34 56 Q 44 36 62 40 L 94 82 Z"
    head = "M 30 40 Q 46 30 60 44 Q 66 54 52 64 L 28 90 Q 16 100 10 88 Q 6 78 14 70 Z"
    legs = "".join(
        rect(x, 112, 16, 54, "#FFFFFF", rx=7)
        + plain(rect(x + 3, 128, 10, 6, INK) + rect(x + 3, 144, 10, 6, INK) + rect(x + 2, 158, 12, 8, INK, rx=3))
        for x in (74, 96, 128, 148)
    )
    body_stripes = "".join(line(f"M {x} 66 Q {x - 8} 98 {x + 2} 130", 7) for x in (90, 108, 126, 144, 160))
    neck_stripes = line("M 40 74 L 62 56 M 50 90 L 74 70 M 60 104 L 86 84 M 30 56 L 48 44", 7)
    return (
        ground(168)
        + path("M 164 92 Q 178 108 174 132", "none", stroke_width=5)
        + path("M 168 126 Q 176 146 182 134 Q 180 124 174 122 Z", INK, stroke_width=3)
        + legs
        + path(body, "#FFFFFF")
        + f'<clipPath id="zebra-body"><path d="{body}"/></clipPath>'
        + f'<g clip-path="url(#zebra-body)">{body_stripes}</g>'
        + path(body, "none")
        + path("M 36 52 Q 50 26 70 44 L 100 84 L 92 88 L 62 50 Q 52 42 44 56 Z", INK, stroke_width=3)
        + path(neck, "#FFFFFF")
        + f'<clipPath id="zebra-neck"><path d="{neck}"/></clipPath>'
        + f'<g clip-path="url(#zebra-neck)">{neck_stripes}</g>'
        + path(neck, "none")
        + path("M 40 36 L 44 14 L 54 34 Z", "#FFFFFF", stroke_width=5)
        + path(head, "#FFFFFF")
        + f'<clipPath id="zebra-head"><path d="{head}"/></clipPath>'
        + f'<g clip-path="url(#zebra-head)">'
        + line("M 26 48 L 40 62 M 18 62 L 32 74", 6)
        + path("M 6 80 L 30 86 L 20 104 L 0 100 Z", "#8D93A3", stroke="none")
        + "</g>"
        + path(head, "none")
        + eyes(44, 48, 0, 4.5)
        + plain(circle(16, 86, 2.5, INK))
    )


@picture("tiger")
def _tiger():
    stripes = (
        "M 100 52 L 94 70 L 106 70 Z M 78 56 L 80 74 L 88 72 Z M 122 56 L 120 74 L 112 72 Z "
        "M 30 96 L 58 100 L 32 108 Z M 30 118 L 58 116 L 34 128 Z M 170 96 L 142 100 L 168 108 Z "
        "M 170 118 L 142 116 L 166 128 Z M 46 80 L 64 90 L 50 92 Z M 154 80 L 136 90 L 150 92 Z"
    )
    return (
        ears(100, 58, 108, 24, "#FF9F1C", "#FFFFFF", pointed=False)
        + ellipse(100, 110, 74, 62, "#FF9F1C")
        + plain(path(stripes, INK))
        + plain(ellipse(76, 138, 28, 22, "#FFFFFF") + ellipse(124, 138, 28, 22, "#FFFFFF") + ellipse(100, 160, 22, 12, "#FFFFFF"))
        + plain(ellipse(76, 92, 14, 8, "#FFFFFF") + ellipse(124, 92, 14, 8, "#FFFFFF"))
        + eyes(100, 100, 50, 7)
        + path("M 88 122 L 112 122 Q 100 138 88 122 Z", INK, stroke_width=4)
        + line("M 100 132 Q 100 144 88 146 M 100 132 Q 100 144 112 146", 4)
        + plain(circle(70, 140, 2.5, INK) + circle(62, 134, 2.5, INK) + circle(130, 140, 2.5, INK) + circle(138, 134, 2.5, INK))
    )


@picture("monkey")
def _monkey():
    return (
        ears(100, 100, 132, 22, "#A86A3C", "#F4D2A8", pointed=False)
        + circle(100, 100, 62, "#A86A3C")
        + path("M 52 104 Q 46 70 76 70 Q 94 70 100 82 Q 106 70 124 70 Q 154 70 148 104 Q 156 150 100 154 Q 44 150 52 104 Z", "#F4D2A8")
        + eyes(100, 96, 40, 7)
        + plain(ellipse(94, 118, 3, 4, INK) + ellipse(106, 118, 3, 4, INK))
        + smile(100, 130, 34)
        + line("M 92 44 Q 100 30 110 42", 5)
    )


@picture("turtle")
def _turtle():
    return (
        ellipse(150, 124, 24, 20, "#7ED957")
        + ellipse(58, 152, 14, 12, "#7ED957") + ellipse(132, 152, 14, 12, "#7ED957")
        + path("M 40 140 Q 40 70 96 70 Q 150 70 150 140 Z", "#33A03A")
        + path("M 72 140 L 80 104 L 112 104 L 120 140 M 80 104 L 96 80 L 112 104 M 58 120 L 80 104 M 134 120 L 112 104", "none", stroke="#B5EDB0", stroke_width=5)
        + path("M 40 140 Q 40 70 96 70 Q 150 70 150 140 Z", "none")
        + rect(34, 134, 124, 14, "#FFD23F", rx=7)
        + eyes(156, 118, 0, 5)
        + smile(160, 130, 12, 4)
    )


@picture("spider")
def _spider():
    legs = ""
    for side in (-1, 1):
        for i, (dy, reach) in enumerate(((-14, 40), (-2, 50), (10, 50), (22, 40))):
            kx = 100 + side * (44 + i % 2 * 6)
            legs += line(f"M {100 + side * 20} {120 + dy} Q {kx} {96 + dy * 1.4} {100 + side * (44 + reach)} {150 + dy * 1.1}", 7)
    return (
        line("M 100 10 L 100 80", 3.5)
        + legs
        + ellipse(100, 124, 40, 36, "#6B4FA8")
        + plain(circle(86, 138, 6, "#9B7BE0") + circle(112, 142, 5, "#9B7BE0"))
        + circle(100, 96, 28, "#6B4FA8")
        + circle(89, 92, 10, "#FFFFFF", stroke_width=4) + circle(111, 92, 10, "#FFFFFF", stroke_width=4)
        + eyes(100, 93, 22, 5)
        + smile(100, 108, 14, 4)
        + shine(86, 80, 8, 4, -20)
    )


# Bonus Level 2: colours and clothes; each colour is a paint splash in its own colour.

COLOURS = {
    "red": "#FF3B3B",
    "pink": "#FF8FC8",
    "blue": "#3F8CF5",
    "grey": "#9AA0AE",
    "green": "#3DBE4A",
    "black": "#16161C",
    "white": "#FFFFFF",
    "orange": "#FF8C1A",
    "purple": "#8A3FD1",
    "yellow": "#FFD70F",
}

for _name, _colour in COLOURS.items():
    picture(_name)(lambda colour=_colour: splash(colour))


@picture("boot")
def _boot():
    return (
        path("M 62 24 L 124 24 L 124 122 Q 172 122 178 150 L 178 166 L 40 166 L 40 152 Q 56 140 62 100 Z", "#FF5A5A")
        + plain(rect(64, 28, 58, 16, "#FFB3B3"))
        + path("M 62 24 L 124 24 L 124 122 Q 172 122 178 150 L 178 166 L 40 166 L 40 152 Q 56 140 62 100 Z", "none")
        + line("M 60 44 L 126 44", 5)
        + rect(34, 162, 150, 16, "#4A4F6B", rx=7)
        + shine(78, 84, 6, 28, 4)
    )


@picture("coat")
def _coat():
    body = (
        "M 76 28 L 124 28 L 160 44 L 186 124 L 166 132 L 150 90 L 152 180 L 48 180 L 50 90 "
        "L 34 132 L 14 124 L 40 44 Z"
    )
    return (
        path(body, "#3FA9F5")
        + path("M 76 28 L 100 62 L 124 28 L 112 26 L 100 44 L 88 26 Z", "#1F7FCC", stroke_width=5)
        + line("M 100 62 L 100 180", 5)
        + "".join(circle(112, y, 6, "#FFD23F", stroke_width=4) for y in (84, 112, 140))
        + rect(58, 136, 28, 22, "#1F7FCC", rx=4, stroke_width=5)
        + rect(124, 136, 28, 22, "#1F7FCC", rx=4, stroke_width=5)
        + shine(66, 84, 6, 20, 6)
    )


@picture("belt")
def _belt():
    holes = "".join(circle(x, 100, 3.5, INK, stroke="none") for x in (138, 150, 162))
    return (
        path("M 10 86 L 178 86 Q 192 100 178 114 L 10 114 Z", "#A86A3C")
        + plain(rect(12, 91, 160, 4, "#D9A066", rx=2))
        + holes
        + rect(52, 70, 50, 60, "#FFD23F", rx=10)
        + rect(64, 82, 26, 36, "#A86A3C", rx=5)
        + line("M 77 100 L 110 100", 7)
        + shine(60, 80, 3, 10)
    )


@picture("dress")
def _dress():
    return (
        path("M 78 26 L 88 26 Q 100 44 112 26 L 122 26 L 126 72 L 74 72 Z", "#FF6FA8")
        + ellipse(66, 52, 20, 16, "#FF6FA8") + ellipse(134, 52, 20, 16, "#FF6FA8")
        + path("M 74 84 L 126 84 L 176 176 Q 100 190 24 176 Z", "#FF6FA8")
        + plain("".join(circle(x, y, 5, "#FFFFFF") for x, y in ((80, 112), (116, 120), (62, 150), (100, 154), (138, 150), (96, 134))))
        + path("M 74 84 L 126 84 L 176 176 Q 100 190 24 176 Z", "none")
        + rect(70, 70, 60, 16, "#9B6CF0", rx=6)
        + path("M 20 172 Q 100 192 180 172", "none")
    )


@picture("scarf")
def _scarf():
    loop = "M 36 66 Q 36 36 100 36 Q 164 36 164 66 Q 164 96 100 96 Q 36 96 36 66 Z"
    ends = ""
    for x0, tilt in ((76, 10), (106, -4)):
        end = f"M {x0} 92 L {x0 + 26} 92 L {x0 + 26 + tilt} 168 L {x0 + tilt} 168 Z"
        ends += path(end, "#FF5A5A")
        ends += plain(rect(x0 + tilt * 0.6, 118, 26, 10, "#FFFFFF") + rect(x0 + tilt * 0.9, 144, 26, 10, "#FFFFFF"))
        ends += path(end, "none")
        ends += line(" ".join(f"M {x0 + tilt + i * 8 + 2} 170 L {x0 + tilt + i * 8 + 2} 184" for i in range(4)), 4)
    return (
        path(loop, "none", stroke_width=34)
        + path(loop, "none", stroke="#FF5A5A", stroke_width=22)
        + path(loop, "none", stroke="#FFFFFF", stroke_width=22, stroke_dasharray="10 16", stroke_linecap="butt")
        + ends
    )


@picture("glove")
def _glove():
    fingers = "".join(
        rect(x, y, 22, 70, "#9B6CF0", rx=11) for x, y in ((62, 32), (86, 22), (110, 26), (134, 40))
    )
    return (
        rotated(-30, 56, 118, rect(26, 98, 22, 58, "#9B6CF0", rx=11))
        + fingers
        + rect(60, 78, 98, 70, "#9B6CF0", rx=22)
        + plain(rect(66, 72, 86, 30, "#9B6CF0"))
        + rect(62, 140, 94, 40, "#FFD23F", rx=8)
        + line("M 78 146 L 78 174 M 94 146 L 94 174 M 110 146 L 110 174 M 126 146 L 126 174 M 142 146 L 142 174", 4, "#E6A800")
        + plain(rect(62, 108, 96, 10, "#D3C0FF"))
        + shine(74, 56, 4, 14)
    )


@picture("shorts")
def _shorts():
    shorts = "M 36 52 L 164 52 L 182 156 L 112 164 L 100 106 L 88 164 L 18 156 Z"
    return (
        path(shorts, "#3FA9F5")
        + rect(34, 40, 132, 22, "#1F7FCC", rx=6)
        + line("M 92 62 Q 86 80 78 84 M 108 62 Q 114 80 122 84", 4)
        + line("M 56 78 Q 66 90 62 104 M 144 78 Q 134 90 138 104", 4, "#1F7FCC")
        + plain(path("M 24 140 L 88 146 L 87 152 L 23 146 Z", "#A8DDFF") + path("M 112 146 L 176 140 L 177 146 L 113 152 Z", "#A8DDFF"))
        + path(shorts, "none")
    )


@picture("jumper")
def _jumper():
    body = (
        "M 74 30 Q 100 44 126 30 L 158 44 L 190 132 L 164 142 L 146 100 L 148 162 L 52 162 L 54 100 "
        "L 36 142 L 10 132 L 42 44 Z"
    )
    return (
        path(body, "#5CCB5F")
        + path("M 74 30 Q 100 56 126 30 Q 100 42 74 30 Z", "#33A03A", stroke_width=5)
        + rect(50, 154, 100, 22, "#33A03A", rx=6)
        + rotated(-20, 20, 144, rect(6, 134, 30, 18, "#33A03A", rx=6))
        + rotated(20, 180, 144, rect(164, 134, 30, 18, "#33A03A", rx=6))
        + path("M 100 118 C 76 100 76 78 92 78 Q 100 80 100 90 Q 100 80 108 78 C 124 78 124 100 100 118 Z", "#FF5A5A", stroke_width=5)
        + line("M 64 164 L 64 172 M 82 164 L 82 172 M 100 164 L 100 172 M 118 164 L 118 172 M 136 164 L 136 172", 3.5, "#B5EDB0")
        + shine(64, 70, 5, 16, 10)
    )


@picture("helmet")
def _helmet():
    shell = "M 22 128 Q 20 40 104 40 Q 172 42 180 108 Q 182 128 160 128 Z"
    return (
        line("M 50 128 L 88 176 L 128 128", 6)
        + rect(80, 168, 16, 12, "#FFD23F", rx=3, stroke_width=4)
        + path(shell, "#FF5A5A")
        + plain("".join(rotated(a, 100, 128, rect(96, 52, 9, 30, "#4A4F6B", rx=4.5)) for a in (-50, -20, 10, 40)))
        + path(shell, "none")
        + path("M 16 128 L 168 128 Q 172 142 158 144 L 28 144 Q 12 142 16 128 Z", "#4A4F6B")
        + shine(60, 70, 16, 6, -30)
    )


@picture("watch")
def _watch():
    import math

    strap = "#FF6FA8"
    ticks = ""
    for i in range(12):
        a = math.pi * i / 6
        r1 = 30 if i % 3 == 0 else 34
        ticks += f"M {100 + r1 * math.sin(a):.1f} {100 - r1 * math.cos(a):.1f} L {100 + 38 * math.sin(a):.1f} {100 - 38 * math.cos(a):.1f} "
    holes = "".join(circle(100, 166 + i * 12, 3.5, INK, stroke="none") for i in range(3))
    return (
        path("M 76 62 L 80 4 L 120 4 L 124 62 Z", strap)
        + path("M 76 138 L 80 200 L 120 200 L 124 138 Z", strap)
        + plain(rect(86, 8, 6, 44, "#FFB3D1", rx=3))
        + rect(74, 22, 52, 18, "none", rx=5, stroke_width=5)
        + holes
        + rect(148, 90, 14, 20, "#FFD23F", rx=4, stroke_width=5)
        + circle(100, 100, 52, "#FFD23F")
        + circle(100, 100, 42, "#FFFFFF")
        + line(ticks, 4)
        + line("M 100 100 L 78 84 M 100 100 L 124 76", 6)
        + circle(100, 100, 5, "#FF5A5A", stroke_width=3.5)
        + shine(78, 70, 12, 5, -35)
    )


# Bonus Level 3: food.


@picture("egg")
def _egg():
    return (
        path("M 40 100 Q 30 50 80 46 Q 110 30 140 52 Q 178 64 164 110 Q 170 150 124 156 Q 96 176 66 154 Q 30 146 40 100 Z", "#FFFFFF")
        + circle(100, 100, 32, "#FFC21A")
        + shine(88, 88, 10, 6, -30)
    )


@picture("bun")
def _bun():
    # The currant bun of the baker's shop: round and glossy, dotted with currants, a cherry
    # on top, on a little plate, so that it is neither a loaf nor a cake.
    bun = "M 26 138 Q 24 80 100 76 Q 176 80 174 138 Q 168 156 100 156 Q 32 156 26 138 Z"
    currants = "".join(
        ellipse(x, y, 5, 4, "#4A2416", stroke="none", transform=f"rotate({r} {x} {y})")
        for x, y, r in ((54, 112, 20), (82, 96, -30), (124, 98, 40), (150, 116, -15), (102, 120, 60), (72, 136, -40), (132, 136, 10))
    )
    return (
        ellipse(100, 160, 84, 18, "#FFFFFF")
        + plain(ellipse(100, 158, 64, 10, "#E6E8EE"))
        + path(bun, "#D98A34")
        + plain(path("M 30 132 Q 100 150 170 132 Q 166 152 100 154 Q 34 152 30 132 Z", "#B86A22"))
        + path(bun, "none")
        + currants
        + shine(64, 96, 20, 7, -20)
        + shine(138, 92, 9, 4, 20)
        + shine(40, 120, 4, 8, -10)
        + line("M 100 66 Q 104 48 118 38", 4, "#4E8A3A")
        + circle(100, 72, 14, "#E8243E")
        + shine(95, 67, 4.5, 3, -30)
    )


@picture("jam")
def _jam():
    jar = "M 56 70 L 144 70 Q 156 70 156 90 L 156 162 Q 156 180 138 180 L 62 180 Q 44 180 44 162 L 44 90 Q 44 70 56 70 Z"
    return (
        rotated(-20, 152, 50, ellipse(152, 50, 32, 11, "#FFFFFF"))
        + plain(rotated(-20, 152, 50, "".join(rect(126 + k * 12, 44, 7, 12, "#FF5A5A") for k in range(5))))
        + rotated(-20, 152, 50, ellipse(152, 50, 32, 11, "none"))
        + path(jar, "#E6F4FF")
        + plain(path("M 50 90 L 150 90 L 150 160 Q 150 174 136 174 L 64 174 Q 50 174 50 160 Z", "#E8344E"))
        + plain("".join(circle(x, y, 5, "#B01E38") for x, y in ((62, 100), (138, 104), (70, 164), (130, 166))))
        + path(jar, "none")
        + rect(52, 60, 96, 16, "#D6DAE6", rx=6)
        + rect(64, 112, 72, 44, "#FFF6E0", rx=8, stroke_width=5)
        + path("M 90 122 Q 84 132 92 140 Q 102 146 108 136 Q 114 124 102 120 Z", "#E8344E", stroke_width=3.5)
        + path("M 102 120 Q 106 110 116 112", "none", stroke="#33A03A", stroke_width=4)
        + rotated(18, 112, 70, rect(106, 8, 12, 70, "#B8BCC8", rx=6))
        + path("M 60 76 Q 62 96 68 88 Q 72 100 78 78 Z", "#E8344E", stroke_width=4)
        + shine(148, 140, 3, 14)
    )


@picture("nut")
def _nut():
    wrinkles = "M 44 94 Q 52 106 44 120 M 58 80 Q 66 98 58 118 Q 64 128 58 138 M 88 80 Q 80 98 88 118 Q 82 128 88 138 M 102 94 Q 94 106 102 120"
    return (
        path("M 20 110 Q 20 66 73 64 Q 126 66 126 110 Q 126 158 73 160 Q 20 158 20 110 Z", "#D9A066")
        + line(wrinkles, 4, "#A86A3C")
        + line("M 73 66 L 73 158", 5)
        + path("M 69 62 Q 73 50 77 62", "#D9A066", stroke_width=4)
        + shine(44, 84, 10, 5, -30)
        + path("M 112 132 Q 112 92 150 90 Q 188 92 188 132 Z", "#D9A066")
        + path("M 122 130 Q 124 102 150 100 Q 176 102 178 130 Z", "#F4D9B8", stroke_width=4)
        + line("M 150 102 L 150 128 M 136 112 Q 142 120 136 128 M 164 112 Q 158 120 164 128", 3.5, "#C4834A")
        + line("M 108 132 L 192 132", 6)
    )


def ice_cube(x, y, s):
    """An ice cube seen from a corner, standing on its lowest corner at (x, y)."""
    w = s * 0.87
    c = (x, y - s)
    left = f"M {x} {y} L {x - w} {y - s * 0.5} L {x - w} {y - s * 1.5} L {c[0]} {c[1]} Z"
    right = f"M {x} {y} L {x + w} {y - s * 0.5} L {x + w} {y - s * 1.5} L {c[0]} {c[1]} Z"
    top = f"M {c[0]} {c[1]} L {x - w} {y - s * 1.5} L {x} {y - s * 2} L {x + w} {y - s * 1.5} Z"
    return (
        path(left, "#BFE8FF", opacity="0.92")
        + path(right, "#9ED6F7", opacity="0.92")
        + path(top, "#EAF8FF", opacity="0.95")
        + line(f"M {x - w * 0.7} {y - s * 0.75} L {x - w * 0.7} {y - s * 1.25}", 5, "#FFFFFF")
        + line(f"M {x - w * 0.45} {y - s * 0.6} L {x - w * 0.45} {y - s * 0.85}", 5, "#FFFFFF")
        + shine(x + w * 0.1, y - s * 1.65, w * 0.28, s * 0.1, -28)
    )


@picture("ice")
def _ice():
    sparkle = "".join(star_shape(x, y, r, r * 0.35, "#FFFFFF", n=4, stroke_width=3) for x, y, r in ((40, 48, 12), (162, 44, 10), (168, 96, 8)))
    return (
        plain(ellipse(100, 178, 84, 10, "#C8EAFF"))
        + ice_cube(100, 116, 36)
        + ice_cube(62, 178, 38)
        + ice_cube(138, 178, 38)
        + path("M 30 170 Q 24 182 30 186 Q 36 182 30 170 Z", "#8FD3FF", stroke_width=3.5)
        + sparkle
    )


@picture("rice")
def _rice():
    grains = "".join(
        plain(ellipse(x, y, 6, 3.5, "#FFFFFF", transform=f"rotate({a} {x} {y})"))
        for x, y, a in ((60, 96, 20), (78, 84, -30), (96, 80, 10), (116, 82, 40), (134, 90, -20), (148, 100, 30), (70, 108, -10), (90, 98, 50), (110, 96, -40), (128, 104, 10), (52, 108, 40))
    )
    return (
        line("M 150 24 L 110 92 M 170 30 L 124 96", 6, "#B5774A")
        + path("M 40 108 Q 40 54 100 64 Q 160 54 160 108 Z", "#F4F1EA")
        + grains
        + path("M 26 108 L 174 108 Q 170 160 126 170 L 74 170 Q 30 160 26 108 Z", "#3FA9F5")
        + line("M 40 130 Q 100 140 160 130", 5, "#A8DDFF")
        + rect(78, 170, 44, 10, "#1F7FCC", rx=4, stroke_width=4)
    )


@picture("cake")
def _cake():
    return (
        line("M 100 40 L 100 62", 5)
        + path("M 100 18 Q 110 32 100 40 Q 90 32 100 18 Z", "#FFB020", stroke_width=4)
        + rect(92, 40, 16, 34, "#3FA9F5", rx=4, stroke_width=4)
        + ellipse(100, 172, 80, 12, "#E6E8EE")
        + rect(34, 76, 132, 92, "#FFC2DA", rx=16)
        + path("M 34 96 Q 34 76 50 76 L 150 76 Q 166 76 166 96 L 166 104 Q 150 120 134 104 Q 117 120 100 104 Q 83 120 66 104 Q 50 120 34 104 Z", "#FFFFFF")
        + plain(rect(40, 134, 120, 10, "#FF8FB8"))
        + circle(60, 152, 5, "#FF5A5A", stroke_width=3) + circle(100, 152, 5, "#5CCB5F", stroke_width=3) + circle(140, 152, 5, "#FFD23F", stroke_width=3)
    )


@picture("milk")
def _milk():
    return (
        path("M 58 70 L 100 70 L 100 180 L 58 180 Z", "#FFFFFF")
        + path("M 100 70 L 142 70 L 142 180 L 100 180 Z", "#E6EEF8")
        + path("M 58 70 L 70 40 L 130 40 L 142 70 Z", "#3FA9F5")
        + path("M 70 40 L 79 70 M 130 40 L 121 70", "none", stroke_width=4)
        + rect(70, 24, 60, 18, "#3FA9F5", rx=3)
        + path("M 58 110 Q 79 124 100 110 L 100 180 L 58 180 Z", "#A8DDFF", stroke_width=5)
        + path("M 79 126 Q 70 140 79 150 Q 88 140 79 126 Z", "#FFFFFF", stroke_width=3.5)
        + path("M 100 110 Q 121 124 142 110 L 142 180 L 100 180 Z", "#7EC4F0", stroke_width=5)
    )


@picture("soup")
def _soup():
    return (
        steam(100, 60, 3)
        + line("M 140 30 L 118 96", 8, "#B8BCC8")
        + ellipse(100, 96, 76, 18, "#FF9F3A")
        + plain(circle(72, 94, 6, "#FF5A5A") + circle(110, 92, 5, "#5CCB5F") + circle(90, 100, 5, "#FFE066") + circle(128, 98, 6, "#FF5A5A"))
        + path("M 24 98 Q 30 166 100 168 Q 170 166 176 98 Q 100 122 24 98 Z", "#FF6FA8")
        + line("M 40 128 Q 100 146 160 128", 5, "#FFC2DA")
        + rect(74, 166, 52, 12, "#E0407F", rx=5, stroke_width=4)
    )


@picture("corn")
def _corn():
    kernels = "".join(
        plain(ellipse(x, y, 6, 5, "#FFE066"))
        for y in range(40, 150, 13)
        for x in ((84, 100, 116) if y % 26 == 14 else (92, 108))
    )
    return (
        path("M 100 30 Q 132 40 132 100 Q 130 140 100 170 Q 70 140 68 100 Q 68 40 100 30 Z", "#FFC21A")
        + kernels
        + path("M 100 30 Q 132 40 132 100 Q 130 140 100 170 Q 70 140 68 100 Q 68 40 100 30 Z", "none")
        + path("M 100 176 Q 50 150 42 80 Q 70 110 96 150 Z", "#5CCB5F")
        + path("M 100 176 Q 150 150 158 80 Q 130 110 104 150 Z", "#7ED957")
        + line("M 100 176 L 100 190", 8, "#5CCB5F")
    )


@picture("apple")
def _apple():
    return (
        line("M 100 58 Q 100 36 112 26", 7, "#8A5A34")
        + path("M 104 46 Q 124 20 150 32 Q 132 56 104 46 Z", "#5CCB5F", stroke_width=5)
        + path("M 100 60 Q 70 40 44 66 Q 20 100 40 140 Q 64 184 100 166 Q 136 184 160 140 Q 180 100 156 66 Q 130 40 100 60 Z", "#FF4E5E")
        + shine(62, 88, 9, 18, 20)
    )


@picture("bread")
def _bread():
    return (
        path("M 28 172 L 28 96 Q 16 88 20 70 Q 30 40 100 40 Q 170 40 180 70 Q 184 88 172 96 L 172 172 Z", "#E8A04E")
        + path("M 42 170 L 42 104 Q 30 96 34 80 Q 42 56 100 56 Q 158 56 166 80 Q 170 96 158 104 L 158 170 Z", "#FFE6B8", stroke_width=4)
        + plain(circle(76, 110, 3, "#E8C88A") + circle(118, 96, 3, "#E8C88A") + circle(100, 136, 3, "#E8C88A") + circle(132, 140, 3, "#E8C88A") + circle(66, 148, 3, "#E8C88A"))
    )


@picture("pizza")
def _pizza():
    return (
        path("M 100 180 L 26 50 Q 100 20 174 50 Z", "#FFE066")
        + path("M 26 50 Q 100 20 174 50 L 166 64 Q 100 38 34 64 Z", "#E8A04E")
        + circle(84, 82, 13, "#E8344E", stroke_width=4) + circle(124, 90, 12, "#E8344E", stroke_width=4)
        + circle(100, 128, 12, "#E8344E", stroke_width=4)
        + plain(ellipse(108, 64, 6, 3, "#5CCB5F") + ellipse(76, 110, 6, 3, "#5CCB5F") + ellipse(120, 120, 5, 3, "#5CCB5F"))
        + path("M 60 110 Q 64 126 58 132", "none", stroke="#FFE066", stroke_width=6)
    )


@picture("honey")
def _honey():
    return (
        path("M 46 70 Q 20 110 44 160 Q 60 184 100 184 Q 140 184 156 160 Q 180 110 154 70 Z", "#FFB020")
        + shine(58, 120, 7, 20, 10)
        + rect(40, 56, 120, 22, "#C47A2C", rx=8)
        + path("M 60 78 L 140 78 L 140 90 Q 130 104 122 90 Q 112 112 100 92 Q 90 106 80 90 Q 70 100 60 92 Z", "#FFD23F", stroke_width=4)
        + rect(76, 110, 48, 34, "#FFF0A8", rx=8, stroke_width=4)
        + ellipse(100, 127, 10, 8, "#FFD23F", stroke_width=3)
        + line("M 94 123 L 94 131 M 100 121 L 100 133 M 106 123 L 106 131", 2.5)
        + ellipse(146, 34, 12, 8, "#FFFFFF", stroke_width=3, opacity="0.9")
        + ellipse(136, 44, 14, 10, "#FFD23F", stroke_width=4)
        + line("M 132 36 L 132 52 M 140 36 L 140 52", 3)
    )


@picture("carrot")
def _carrot():
    return (
        path("M 112 52 Q 110 20 92 14 Q 104 34 102 54 Z", "#5CCB5F", stroke_width=5)
        + path("M 118 56 Q 140 24 162 28 Q 144 44 124 62 Z", "#5CCB5F", stroke_width=5)
        + path("M 120 62 Q 152 50 170 66 Q 150 70 126 72 Z", "#7ED957", stroke_width=5)
        + path("M 96 56 Q 128 48 140 76 Q 146 92 132 102 L 36 174 Q 26 178 28 168 L 84 72 Q 88 60 96 56 Z", "#FF8A1C")
        + line("M 76 96 L 90 104 M 60 124 L 76 132 M 108 92 L 118 100 M 94 118 L 104 126", 4, "#C85A00")
    )


@picture("banana")
def _banana():
    return (
        path("M 150 30 L 160 30 L 158 50 Z", "#8A5A34", stroke_width=5)
        + path("M 156 46 Q 170 120 110 156 Q 70 178 34 164 Q 28 156 38 152 Q 90 150 120 116 Q 146 84 144 48 Z", "#FFE033")
        + plain(path("M 144 60 Q 150 110 110 140 Q 80 160 50 160 Q 100 162 130 124 Q 152 96 150 60 Z", "#E6B800"))
        + path("M 156 46 Q 170 120 110 156 Q 70 178 34 164 Q 28 156 38 152 Q 90 150 120 116 Q 146 84 144 48 Z", "none")
        + circle(34, 160, 5, "#8A5A34", stroke_width=3)
    )


@picture("cheese")
def _cheese():
    return (
        path("M 24 110 L 150 46 L 176 100 Z", "#FFE680")
        + path("M 24 110 L 176 100 L 176 160 L 24 166 Z", "#FFD23F")
        + plain(ellipse(60, 134, 10, 8, "#E6B800") + ellipse(104, 146, 8, 7, "#E6B800") + ellipse(140, 126, 12, 10, "#E6B800") + circle(176, 140, 8, "#E6B800"))
        + plain(ellipse(120, 86, 8, 4, "#E6B800") + ellipse(80, 98, 6, 3, "#E6B800"))
        + path("M 24 110 L 150 46 L 176 100 L 176 160 L 24 166 Z", "none")
    )


@picture("pie")
def _pie():
    top = "M 24 122 Q 24 70 100 68 Q 176 70 176 122 Z"
    lattice = "M 52 122 L 80 72 M 84 122 L 110 68 M 116 122 L 140 72 M 148 122 L 164 90 M 60 84 L 168 116 M 36 100 L 120 122 M 96 68 L 174 100"
    return (
        steam(100, 52, 3)
        + path("M 20 120 L 180 120 L 164 168 L 36 168 Z", "#7EC4F0")
        + plain(rect(40, 148, 120, 8, "#A8DDFF"))
        + path("M 20 120 L 180 120 L 164 168 L 36 168 Z", "none")
        + path(top, "#C8203C")
        + f'<clipPath id="pie-top"><path d="{top}"/></clipPath>'
        + f'<g clip-path="url(#pie-top)">{line(lattice, 13)}{line(lattice, 7, "#F2B45B")}</g>'
        + path(top, "none")
        + "".join(circle(x, 122, 9, "#F2B45B") for x in range(28, 180, 18))
    )


@picture("lemon")
def _lemon():
    return (
        path("M 116 40 Q 140 20 164 34 Q 146 52 116 40 Z", "#5CCB5F", stroke_width=5)
        + rotated(-25, 96, 92, path("M 20 92 Q 28 62 58 50 Q 96 34 134 50 Q 164 62 172 92 Q 164 122 134 134 Q 96 150 58 134 Q 28 122 20 92 Z", "#FFE03F"))
        + shine(70, 78, 20, 8, -30)
        + circle(140, 140, 36, "#FFE03F")
        + circle(140, 140, 27, "#FFF7B0", stroke_width=4)
        + "".join(line(f"M 140 140 L {140 + 25 * __import__('math').cos(a * 3.14159 / 3)} {140 + 25 * __import__('math').sin(a * 3.14159 / 3)}", 4, "#FFD23F") for a in range(6))
    )


@picture("juice")
def _juice():
    glass = "M 54 52 L 146 52 L 134 178 L 66 178 Z"
    return (
        line("M 112 84 L 140 12 L 162 12", 9)
        + line("M 112 84 L 140 12 L 162 12", 4, "#FF6FA8")
        + circle(146, 56, 24, "#FFA534")
        + circle(146, 56, 17, "#FFD08A", stroke_width=4)
        + line("M 146 40 L 146 72 M 132 48 L 160 64 M 132 64 L 160 48", 3, "#FFA534")
        + path(glass, "#E6F4FF")
        + path("M 58 84 L 142 84 L 134 174 L 66 174 Z", "#FFA534", stroke="none")
        + plain(ellipse(100, 84, 42, 5, "#FFC66B"))
        + path(glass, "none")
        + shine(72, 110, 5, 30, -4)
    )


# Bonus Level 4: at home.


@picture("pan")
def _pan():
    return (
        rotated(-20, 150, 128, rect(130, 116, 66, 20, "#4A4F6B", rx=10))
        + ellipse(82, 118, 68, 44, "#4A4F6B")
        + ellipse(82, 112, 56, 34, "#8D93A3", stroke_width=4)
        + shine(62, 100, 16, 6, -20)
    )


@picture("door")
def _door():
    return (
        rect(44, 20, 112, 170, "#C98A4B", rx=10)
        + rect(58, 34, 84, 64, "#B5774A", rx=6, stroke_width=4)
        + rect(58, 112, 84, 64, "#B5774A", rx=6, stroke_width=4)
        + circle(134, 104, 9, "#FFD23F", stroke_width=4)
        + path("M 100 54 q -14 -10 -6 -18 q 6 -5 6 3 q 0 -8 6 -3 q 8 8 -6 18 Z", "#FF6FA8", stroke_width=3)
    )


@picture("bath")
def _bath():
    bubbles = "".join(circle(x, y, r, "#EAF4FF", stroke_width=3.5) for x, y, r in ((50, 84, 12), (70, 72, 14), (92, 80, 12), (120, 70, 10), (140, 82, 14), (160, 66, 8)))
    return (
        line("M 30 104 L 30 60 Q 30 40 50 40 L 56 40", 7, "#B8BCC8")
        + path("M 48 40 L 68 40 L 64 50 L 52 50 Z", "#B8BCC8", stroke_width=4)
        + bubbles
        + path("M 16 96 L 184 96 L 176 140 Q 170 160 146 160 L 54 160 Q 30 160 24 140 Z", "#FFFFFF")
        + plain(rect(26, 96, 148, 8, "#8FD3FF"))
        + rect(14, 92, 172, 14, "#FFFFFF", rx=6)
        + line("M 54 160 L 46 180 M 146 160 L 154 180", 8)
    )


@picture("sink")
def _sink():
    return (
        path("M 84 92 L 84 62 Q 84 44 104 44 L 124 44 Q 140 44 140 62 L 140 70", "none", stroke_width=16)
        + path("M 84 92 L 84 62 Q 84 44 104 44 L 124 44 Q 140 44 140 62 L 140 70", "none", stroke="#D6DAE6", stroke_width=6)
        + rect(70, 30, 30, 12, "#3FA9F5", rx=5, stroke_width=4)
        + path("M 140 82 Q 146 92 140 98 Q 134 92 140 82 Z", "#8FD3FF", stroke_width=3.5)
        + rect(14, 96, 172, 18, "#D6DAE6", rx=6)
        + path("M 34 114 L 166 114 Q 162 168 100 170 Q 38 168 34 114 Z", "#FFFFFF")
        + plain(ellipse(100, 122, 50, 5, "#8FD3FF"))
        + line("M 100 170 L 100 190", 10)
    )


@picture("fork")
def _fork():
    return rotated(
        30,
        100,
        100,
        rect(90, 96, 20, 96, "#D6DAE6", rx=10)
        + path("M 66 16 L 66 66 Q 66 98 100 100 Q 134 98 134 66 L 134 16 L 124 16 L 124 62 L 114 62 L 114 16 L 106 16 L 106 62 L 94 62 L 94 16 L 86 16 L 86 62 L 76 62 L 76 16 Z", "#D6DAE6", stroke_width=5)
        + shine(98, 150, 3, 22),
    )


@picture("soap")
def _soap():
    bubbles = "".join(circle(x, y, r, "#EAF4FF", stroke_width=3.5) + shine(x - r * 0.3, y - r * 0.35, r * 0.25, r * 0.18, -30) for x, y, r in ((58, 52, 18), (96, 36, 12), (140, 50, 22), (168, 92, 10), (34, 90, 9)))
    return (
        bubbles
        + path("M 30 116 Q 30 88 60 88 L 140 88 Q 170 88 170 116 L 170 144 Q 170 170 140 170 L 60 170 Q 30 170 30 144 Z", "#FFB8D0")
        + plain(path("M 40 140 Q 100 156 160 140 L 160 150 Q 158 162 140 162 L 60 162 Q 42 162 40 150 Z", "#FF8FB8"))
        + path("M 30 116 Q 30 88 60 88 L 140 88 Q 170 88 170 116 L 170 144 Q 170 170 140 170 L 60 170 Q 30 170 30 144 Z", "none")
        + ellipse(100, 118, 42, 14, "#FFD6E4", stroke_width=3.5)
        + shine(62, 104, 12, 4, -10)
    )


@picture("oven")
def _oven():
    return (
        rect(30, 22, 140, 166, "#FFFFFF", rx=12)
        + rect(30, 22, 140, 34, "#D6DAE6", rx=12)
        + "".join(circle(x, 39, 8, "#4A4F6B", stroke_width=3.5) for x in (56, 84, 116, 144))
        + rect(48, 78, 104, 84, "#4A4F6B", rx=10)
        + rect(60, 90, 80, 60, "#FFB020", rx=6, stroke_width=4)
        + plain(path("M 70 136 Q 100 110 130 136 Z", "#E07800"))
        + line("M 62 68 L 138 68", 8)
        + line("M 62 68 L 138 68", 3, "#B8BCC8")
    )


@picture("chair")
def _chair():
    return (
        rect(52, 20, 18, 162, "#C98A4B", rx=8)
        + rect(52, 26, 74, 16, "#C98A4B", rx=6) + rect(52, 56, 74, 16, "#C98A4B", rx=6)
        + rect(118, 20, 18, 84, "#C98A4B", rx=8)
        + rect(130, 112, 18, 70, "#C98A4B", rx=8)
        + path("M 44 100 L 150 100 Q 158 100 158 108 L 158 116 Q 158 122 150 122 L 44 122 Q 36 122 36 114 L 36 108 Q 36 100 44 100 Z", "#FF6FA8")
    )


@picture("spoon")
def _spoon():
    return rotated(
        -35,
        100,
        100,
        path("M 100 16 Q 132 16 132 56 Q 132 86 106 96 L 108 180 Q 108 190 100 190 Q 92 190 92 180 L 94 96 Q 68 86 68 56 Q 68 16 100 16 Z", "#D6DAE6")
        + plain(path("M 84 34 Q 78 50 82 70", "none", stroke="#FFFFFF", stroke_width=7))
        + plain(rect(97, 110, 5, 60, "#FFFFFF", rx=2, opacity="0.7")),
    )


@picture("plate")
def _plate():
    return (
        line("M 24 60 L 24 160 M 16 60 L 16 90 Q 16 100 24 100 Q 32 100 32 90 L 32 60", 5)
        + path("M 176 60 Q 190 90 180 110 L 180 160", "none", stroke_width=6)
        + circle(100, 110, 70, "#FFFFFF")
        + circle(100, 110, 48, "#EAF4FF", stroke_width=4)
        + plain(path("M 60 80 A 50 50 0 0 1 90 64", "none", stroke="#FFFFFF", stroke_width=6))
        + line("M 66 66 A 60 60 0 0 1 130 56", 4, "#A8DDFF")
    )


@picture("table")
def _table():
    return (
        path("M 36 96 L 48 176 M 164 96 L 152 176", "none", stroke_width=18)
        + path("M 36 96 L 48 176 M 164 96 L 152 176", "none", stroke="#C98A4B", stroke_width=8)
        + path("M 62 104 L 66 160 M 138 104 L 134 160", "none", stroke_width=14)
        + path("M 62 104 L 66 160 M 138 104 L 134 160", "none", stroke="#A86A3C", stroke_width=5)
        + path("M 50 70 L 150 70 L 182 96 L 18 96 Z", "#E6B07A")
        + rect(16, 94, 168, 14, "#C98A4B", rx=4)
        + ellipse(112, 60, 12, 8, "#FF5A5A", stroke_width=4)
        + path("M 88 66 L 92 40 L 104 40 L 108 66 Z", "#A8DDFF", stroke_width=4)
        + plain(ellipse(98, 30, 12, 10, "#FF6FA8") + ellipse(92, 36, 8, 7, "#5CCB5F"))
    )


@picture("towel")
def _towel():
    return (
        line("M 20 40 L 180 40", 10)
        + line("M 20 40 L 180 40", 4, "#B8BCC8")
        + path("M 50 34 L 150 34 L 150 176 Q 100 184 50 176 Z", "#3FA9F5")
        + plain(rect(50, 130, 100, 12, "#FFFFFF") + rect(50, 150, 100, 6, "#FFFFFF"))
        + path("M 50 34 L 150 34 L 150 176 Q 100 184 50 176 Z", "none")
        + path("M 50 34 L 150 34 L 150 70 Q 100 60 50 70 Z", "#1F7FCC", stroke_width=4)
    )


@picture("broom")
def _broom():
    return (
        rotated(
            20,
            100,
            100,
            rect(92, 10, 16, 120, "#C98A4B", rx=8)
            + rect(84, 116, 32, 16, "#FF5A5A", rx=4)
            + path("M 84 130 L 116 130 L 144 188 L 56 188 Z", "#FFD23F")
            + line("M 92 136 L 78 186 M 100 136 L 100 186 M 108 136 L 122 186", 4, "#E6A800"),
        )
    )


@picture("pillow")
def _pillow():
    return (
        path("M 24 56 Q 60 40 100 52 Q 140 40 176 56 Q 166 100 176 144 Q 140 160 100 148 Q 60 160 24 144 Q 34 100 24 56 Z", "#A8DDFF")
        + plain(path("M 44 64 Q 100 56 156 64 Q 150 100 156 134 Q 100 142 44 134 Q 50 100 44 64 Z", "#CFEEFF"))
        + path("M 24 56 Q 60 40 100 52 Q 140 40 176 56 Q 166 100 176 144 Q 140 160 100 148 Q 60 160 24 144 Q 34 100 24 56 Z", "none")
        + line("M 62 128 Q 100 136 138 128", 4, "#7EC4F0")
        + line("M 80 98 Q 88 106 96 98 M 104 98 Q 112 106 120 98", 4.5)
    )


@picture("window")
def _window():
    return (
        rect(38, 30, 124, 130, "#8FD3FF", rx=8)
        + plain(circle(76, 70, 16, "#FFE066") + ellipse(128, 112, 22, 10, "#FFFFFF"))
        + rect(38, 30, 124, 130, "none", rx=8)
        + line("M 100 30 L 100 160 M 38 95 L 162 95", 8)
        + line("M 100 30 L 100 160 M 38 95 L 162 95", 3, "#FFFFFF")
        + path("M 22 20 L 62 20 Q 50 80 62 172 L 22 172 Z", "#FF8FB8")
        + path("M 178 20 L 138 20 Q 150 80 138 172 L 178 172 Z", "#FF8FB8")
        + rect(14, 160, 172, 16, "#FFFFFF", rx=6)
        + line("M 14 18 L 186 18", 7)
    )


@picture("mirror")
def _mirror():
    return (
        rect(92, 160, 16, 22, "#C98A4B", rx=4)
        + ellipse(100, 186, 36, 8, "#C98A4B")
        + ellipse(100, 96, 60, 74, "#FFC93F")
        + ellipse(100, 96, 46, 60, "#CFEEFF", stroke_width=4)
        + plain(path("M 70 70 L 90 50 L 96 56 L 76 76 Z", "#FFFFFF", opacity="0.8") + path("M 74 92 L 110 56 L 116 62 L 80 98 Z", "#FFFFFF", opacity="0.8"))
        + plain(circle(100, 30, 6, "#FF6FA8"))
    )


@picture("bin")
def _bin():
    return (
        path("M 46 72 L 154 72 L 140 178 L 60 178 Z", "#5CCB5F")
        + line("M 78 88 L 82 164 M 100 88 L 100 164 M 122 88 L 118 164", 5, "#33A03A")
        + path("M 46 72 L 154 72 L 140 178 L 60 178 Z", "none")
        + path("M 120 56 Q 132 40 146 48 Q 154 58 140 64", "#FFFFFF", stroke_width=5)
        + rect(34, 54, 132, 20, "#33A03A", rx=8)
        + rect(84, 40, 32, 16, "none", rx=6)
        + rect(132, 170, 26, 10, "#4A4F6B", rx=4)
        + shine(62, 104, 4, 22, -5)
    )


@picture("tap")
def _tap():
    return (
        rect(14, 60, 30, 50, "#D6DAE6", rx=6)
        + path("M 40 68 L 130 68 Q 154 68 154 92 L 154 112 L 124 112 L 124 100 Q 124 98 120 98 L 40 98 Z", "#D6DAE6")
        + plain(rect(44, 72, 80, 6, "#FFFFFF", rx=3))
        + rect(118, 110, 42, 12, "#B8BCC8", rx=4)
        + rect(80, 44, 14, 26, "#B8BCC8", rx=3)
        + rect(58, 32, 58, 16, "#FF5A5A", rx=8)
        + path("M 139 134 Q 152 156 139 164 Q 126 156 139 134 Z", "#8FD3FF", stroke_width=5)
        + path("M 139 174 Q 148 188 139 194 Q 130 188 139 174 Z", "#8FD3FF", stroke_width=4)
    )


@picture("mop")
def _mop():
    strands = [(-46, 14), (-32, 20), (-18, 24), (-4, 26), (10, 26), (24, 24), (38, 20), (52, 14)]
    head = "".join(line(f"M {96 + dx * 0.35} 132 Q {96 + dx * 0.8 - 8} 158 {96 + dx} {162 + dy}", 13) for dx, dy in strands)
    head += "".join(
        line(f"M {96 + dx * 0.35} 132 Q {96 + dx * 0.8 - 8} 158 {96 + dx} {162 + dy}", 6, "#F4F1EA") for dx, dy in strands
    )
    return (
        rotated(16, 100, 70, rect(92, 6, 14, 130, "#C98A4B", rx=7))
        + head
        + rect(70, 122, 54, 18, "#3FA9F5", rx=7)
        + path("M 162 150 Q 170 162 162 168 Q 154 162 162 150 Z", "#8FD3FF", stroke_width=4)
        + path("M 30 150 Q 38 162 30 168 Q 22 162 30 150 Z", "#8FD3FF", stroke_width=4)
    )


@picture("teapot")
def _teapot():
    return (
        steam(36, 60, 1)
        + path("M 54 120 Q 30 112 24 74 Q 40 80 56 100 Z", "#8FD3FF")
        + path("M 146 88 Q 186 84 182 118 Q 178 148 146 146", "none", stroke_width=16)
        + path("M 146 88 Q 186 84 182 118 Q 178 148 146 146", "none", stroke="#8FD3FF", stroke_width=6)
        + path("M 50 120 Q 50 70 100 70 Q 150 70 150 120 Q 150 172 100 172 Q 50 172 50 120 Z", "#8FD3FF")
        + plain("".join(circle(x, y, 6, "#FFFFFF") for x, y in ((78, 108), (110, 100), (96, 134), (128, 128), (70, 146), (120, 156))))
        + path("M 50 120 Q 50 70 100 70 Q 150 70 150 120 Q 150 172 100 172 Q 50 172 50 120 Z", "none")
        + ellipse(100, 72, 34, 9, "#3FA9F5", stroke_width=5)
        + circle(100, 56, 9, "#3FA9F5", stroke_width=5)
        + ellipse(100, 172, 40, 7, "#3FA9F5", stroke_width=5)
    )


# --- Writing the files. -------------------------------------------------------------------


def svg(word, drawing, what=None, tool="tools/make-word-art.py"):
    # The drawing is clipped to the inside of the card, whose outline is drawn last.
    card = 'x="4" y="4" width="192" height="192" rx="34"'
    what = what or f'The picture of the word "{word}"'
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f"<!-- {what}, written by {tool}. -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
        f'  <clipPath id="inside"><rect {card}/></clipPath>\n'
        f'  <rect {card} fill="{CARD}"/>\n'
        f'  <g clip-path="url(#inside)" stroke="{INK}" stroke-width="{WIDTH}" '
        'stroke-linejoin="round" stroke-linecap="round">\n'
        f"    {drawing}\n"
        "  </g>\n"
        f'  <rect {card} fill="none" stroke="{INK}" stroke-width="6"/>\n'
        "</svg>\n"
    )


# The pictures only other languages' words use, one file a language (word-art/CODE.py):
# each is read into this module, so it draws with the shapes above and @picture.
_here = os.path.dirname(os.path.abspath(__file__))
for _name in sorted(os.listdir(os.path.join(_here, "word-art"))) if os.path.isdir(os.path.join(_here, "word-art")) else []:
    if _name.endswith(".py"):
        with open(os.path.join(_here, "word-art", _name)) as _f:
            exec(compile(_f.read(), os.path.join(_here, "word-art", _name), "exec"), globals())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "art", "words"))
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith(".svg") and name[:-4] not in PICTURES:
            os.remove(os.path.join(out, name))
    for word, draw in sorted(PICTURES.items()):
        with open(os.path.join(out, word + ".svg"), "w") as f:
            f.write(svg(word, draw()))
    print(f"make-word-art: {len(PICTURES)} pictures in {out}")
    # A word added to the list without a drawing is shown as a plain box: say which.
    words = os.path.join(here, "..", "data", "words.txt")
    if os.path.isfile(words):
        with open(words) as f:
            listed = [line.split()[1] for line in f if line.split() and not line.startswith("#")]
        undrawn = [w for w in listed if w not in PICTURES]
        if undrawn:
            print("make-word-art: no drawing yet for " + " ".join(undrawn), file=sys.stderr)


if __name__ == "__main__":
    main()

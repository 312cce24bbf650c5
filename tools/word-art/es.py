# The word pictures of things only the Spanish words show (data/languages/es/words.txt).
# tools/make-word-art.py reads this file into its own module: it draws with the shapes
# and parts defined there, on the same card, and @picture names each by its English word.
# The functions' names start with _es_ so that they meet no other language's.

ES_SKIN = "#F8CBA6"
ES_GOLD = "#FFD23F"
ES_GOLD_DARK = "#E6A800"


def _es_sparkle(x, y, r):
    return star_shape(x, y, r, r * 0.38, "#FFFFFF", n=4, stroke_width=3)


# Level 1.


@picture("sun")
def _es_sun():
    import math

    rays = ""
    for i in range(12):
        a = math.pi * i / 6
        x1, y1 = 100 + 62 * math.cos(a), 100 + 62 * math.sin(a)
        x2, y2 = 100 + 84 * math.cos(a), 100 + 84 * math.sin(a)
        rays += line(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", 15)
        rays += line(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", 6, "#FF9F1C")
    return rays + circle(100, 100, 52, ES_GOLD) + face(100, 94, 36, 6.5, 22) + shine(78, 74, 12, 7, -35)


@picture("wave")
def _es_wave():
    crest = (
        "M 10 190 L 10 140 C 28 84 74 40 130 40 C 166 40 190 64 186 92 C 182 116 156 124 "
        "142 110 C 130 98 138 80 154 84 C 144 70 124 72 110 84 C 86 106 80 150 92 190 Z"
    )
    return (
        plain(rect(0, 150, 200, 50, "#8FD3FF"))
        + path(crest, "#3FA9F5")
        + plain(path("M 30 150 C 44 110 70 84 96 74 C 78 96 70 130 74 170 Z", "#8FD3FF"))
        + line("M 40 106 C 64 66 100 50 134 50 C 160 50 178 66 178 86", 7, "#FFFFFF")
        + path("M 92 190 C 96 172 110 166 122 170 C 134 160 152 160 162 170 C 176 164 190 170 194 180 "
               "L 194 200 L 92 200 Z", "#FFFFFF")
        + circle(170, 126, 7, "#FFFFFF", stroke_width=4) + circle(186, 140, 5, "#FFFFFF", stroke_width=4)
        + shine(60, 118, 6, 16, 25)
    )


@picture("river")
def _es_river():
    return (
        plain(rect(0, 0, 200, 200, "#BFE6FF"))
        + path("M -10 120 Q 40 70 90 104 Q 130 60 210 96 L 210 210 L -10 210 Z", "#5CCB5F")
        + path("M -10 150 Q 60 120 120 140 Q 170 124 210 136 L 210 210 L -10 210 Z", "#9BE08F", stroke="none")
        + path("M 92 100 Q 112 100 114 108 Q 118 124 92 136 Q 60 152 70 174 Q 76 190 60 210 "
               "L 140 210 Q 150 190 132 172 Q 118 156 142 140 Q 168 122 132 106 Q 124 100 108 100 Z",
               "#3FA9F5")
        + line("M 100 118 Q 92 126 86 130", 4, "#FFFFFF")
        + line("M 92 162 Q 98 172 102 180", 5, "#FFFFFF")
        + line("M 128 146 Q 122 152 120 158", 4, "#FFFFFF")
        + circle(156, 40, 16, ES_GOLD, stroke_width=5)
    )


@picture("net")
def _es_net():
    mesh = ""
    for dx in range(-60, 61, 16):
        mesh += line(f"M {100 + dx} 60 L {100 + dx * 0.45} 150", 3.5, "#8FA0BF")
    for y, w in ((80, 50), (102, 42), (124, 34), (144, 24)):
        mesh += line(f"M {100 - w} {y} Q 100 {y + 10} {100 + w} {y}", 3.5, "#8FA0BF")
    return (
        rotated(-38, 100, 110, rect(92, 118, 16, 96, "#C98A4B", rx=7))
        + path("M 40 62 Q 46 150 100 166 Q 154 150 160 62 Z", "#F4F9FF", opacity="0.9")
        + mesh
        + path("M 40 62 Q 46 150 100 166 Q 154 150 160 62", "none")
        + ellipse(100, 60, 62, 18, "none", stroke="#FF5A5A", stroke_width=12)
        + ellipse(100, 60, 62, 18, "none", stroke_width=4)
        + ellipse(100, 60, 62 - 8, 18 - 8, "none", stroke_width=3)
    )


@picture("gold")
def _es_gold():
    def bar(x, y):
        return (
            path(f"M {x} {y} L {x + 64} {y} L {x + 56} {y - 26} L {x + 8} {y - 26} Z", ES_GOLD)
            + plain(path(f"M {x + 12} {y - 20} L {x + 30} {y - 20} L {x + 26} {y - 6} L {x + 10} {y - 6} Z",
                         "#FFFFFF", opacity="0.55"))
            + path(f"M {x} {y} L {x + 64} {y} L {x + 64} {y + 12} L {x} {y + 12} Z", ES_GOLD_DARK)
        )

    return (
        plain(ellipse(100, 172, 84, 10, INK, opacity="0.12"))
        + bar(32, 156) + bar(104, 156) + bar(68, 118)
        + _es_sparkle(44, 70, 16) + _es_sparkle(156, 60, 20) + _es_sparkle(170, 110, 11)
    )


@picture("goal")
def _es_goal():
    mesh = ""
    for x in range(48, 160, 16):
        mesh += line(f"M {x} 58 L {x + 8} 142", 3, "#B8C6DA")
    for y in range(72, 140, 16):
        mesh += line(f"M 40 {y} L 168 {y + 6}", 3, "#B8C6DA")
    ball = (
        circle(128, 126, 24, "#FFFFFF")
        + path("M 128 114 L 139 122 L 135 135 L 121 135 L 117 122 Z", INK, stroke_width=3)
        + line("M 128 114 L 128 102 M 139 122 L 151 118 M 135 135 L 142 146 M 121 135 L 114 146 "
               "M 117 122 L 105 118", 3)
        + circle(128, 126, 24, "none")
    )
    return (
        ground(150)
        + mesh
        + line("M 30 150 L 30 50 L 170 50 L 170 150", 16)
        + line("M 30 150 L 30 50 L 170 50 L 170 150", 8, "#FFFFFF")
        + ball
    )


@picture("fingernail")
def _es_fingernail():
    return (
        path("M 58 200 L 58 84 Q 58 36 100 36 Q 142 36 142 84 L 142 200 Z", ES_SKIN)
        + line("M 70 170 Q 100 180 130 170", 4, "#E8A77E")
        + line("M 76 184 Q 100 192 124 184", 4, "#E8A77E")
        + path("M 72 92 Q 72 52 100 52 Q 128 52 128 92 L 128 118 Q 100 128 72 118 Z", "#FF6FA8")
        + shine(88, 78, 6, 16, 10)
        + plain(circle(112, 100, 4, "#FFFFFF", opacity="0.7"))
    )


@picture("hoop")
def _es_hoop():
    colours = ("#FF5A5A", ES_GOLD, "#5CCB5F", "#3FA9F5", "#9B6CF0", "#FF9F1C")
    import math

    ring = ""
    for i in range(12):
        a0, a1 = math.pi * i / 6, math.pi * (i + 1) / 6
        x0, y0 = 100 + 70 * math.cos(a0), 100 + 70 * math.sin(a0)
        x1, y1 = 100 + 70 * math.cos(a1), 100 + 70 * math.sin(a1)
        ring += path(f"M {x0:.1f} {y0:.1f} A 70 70 0 0 1 {x1:.1f} {y1:.1f}", "none",
                     stroke=colours[i % len(colours)], stroke_width=16, stroke_linecap="butt")
    return (
        circle(100, 100, 79, "none", stroke_width=5)
        + ring
        + circle(100, 100, 61, "none", stroke_width=5)
        + plain(path("M 50 62 A 64 64 0 0 1 88 38", "none", stroke="#FFFFFF", stroke_width=5,
                     stroke_linecap="round", opacity="0.7"))
    )


@picture("guinea-pig")
def _es_guinea_pig():
    return (
        plain(ellipse(100, 170, 70, 8, INK, opacity="0.12"))
        + ellipse(76, 164, 12, 8, "#E8A77E") + ellipse(128, 164, 12, 8, "#E8A77E")
        + path("M 28 126 Q 26 64 92 60 Q 160 58 174 112 Q 182 160 118 164 L 70 164 Q 30 162 28 126 Z",
               "#D9A066")
        + plain(path("M 86 62 Q 70 100 84 162 L 118 164 Q 106 110 120 60 Q 100 56 86 62 Z", "#FFFFFF"))
        + path("M 28 126 Q 26 64 92 60 Q 160 58 174 112 Q 182 160 118 164 L 70 164 Q 30 162 28 126 Z",
               "none")
        + ellipse(136, 72, 14, 11, "#E8A77E") + plain(ellipse(136, 73, 7, 5, "#FFB3C7"))
        + eyes(148, 100, 22, 5.5)
        + nose(166, 118, 9, "#FF6FA8")
        + line("M 166 124 Q 164 132 158 132", 3.5)
        + blush(150, 120, 34, 5)
    )


@picture("wing")
def _es_wing():
    # A wing as children draw one: rows of feathers, the longest on top, all from the shoulder.
    out = ""
    for i, (y, length) in enumerate(((138, 84), (110, 112), (82, 136), (54, 152))):
        fill = "#D8ECFF" if i % 2 == 0 else "#FFFFFF"
        out += rotated(-14, 44, 150, rect(36, y, length, 34, fill, rx=17))
    out += rotated(-14, 50, 108, ellipse(50, 108, 34, 64, "#FFFFFF"))
    out += line("M 40 74 Q 56 100 50 136", 4, "#B8C6DA")
    out += shine(60, 82, 7, 18, -14)
    return out


@picture("zoo")
def _es_zoo():
    # The zoo's gate, an elephant looking out between the bars: an animal no level names.
    grey, pink = "#B8BCC8", "#FFC2DA"
    elephant = (
        ellipse(66, 104, 24, 30, grey) + plain(ellipse(68, 104, 12, 18, pink))
        + ellipse(134, 104, 24, 30, grey) + plain(ellipse(132, 104, 12, 18, pink))
        + path("M 90 100 L 90 116 Q 90 140 100 154 Q 110 160 116 152 Q 106 144 110 116 L 110 100 Z", grey)
        + circle(100, 100, 34, grey)
        + plain(rect(91, 112, 18, 16, grey))
        + eyes(100, 94, 26, 4.5)
        + blush(100, 108, 48, 4.5)
    )
    bars = "".join(rect(x, 160, 10, 30, "#8A5A34", rx=3) for x in range(46, 156, 18))
    return (
        ground(170)
        + plain(circle(40, 84, 24, "#5CCB5F") + circle(164, 80, 22, "#5CCB5F"))
        + elephant
        + rect(38, 156, 124, 10, "#8A5A34", rx=4)
        + bars
        + rect(22, 56, 18, 134, "#FF9F1C", rx=4) + rect(160, 56, 18, 134, "#FF9F1C", rx=4)
        + path("M 14 62 Q 100 10 186 62 L 186 76 Q 100 26 14 76 Z", "#FF5A5A")
        + star_shape(100, 38, 10, 4.5, ES_GOLD, stroke_width=3)
    )


# Bonus Level 2: colours and clothes.


@picture("crop-top")
def _es_crop_top():
    body = (
        "M 64 40 L 78 40 Q 84 76 100 76 Q 116 76 122 40 L 136 40 Q 140 70 156 86 "
        "L 150 150 Q 100 162 50 150 L 44 86 Q 60 70 64 40 Z"
    )
    return (
        path(body, "#FF6FA8")
        + plain(path("M 52 130 Q 100 142 148 130 L 146 148 Q 100 160 54 148 Z", "#FFC2DA"))
        + path(body, "none")
        + star_shape(100, 108, 17, 7.5, ES_GOLD, stroke_width=4)
        + shine(66, 98, 6, 16, 8)
    )


@picture("brown")
def _es_brown():
    return splash("#A0642D")


# Bonus Level 3: food.


@picture("grape")
def _es_grape():
    grapes = ""
    for row, (n, y) in enumerate(((4, 72), (3, 104), (3, 134), (2, 160))):
        for i in range(n):
            x = 100 + (i - (n - 1) / 2) * 30 + (6 if row == 2 else 0)
            grapes += circle(x, y, 17, "#9B6CF0") + plain(circle(x - 6, y - 6, 4.5, "#FFFFFF", opacity="0.6"))
    return (
        line("M 100 52 Q 102 30 116 20", 7, "#8A5A34")
        + path("M 104 40 Q 132 18 162 34 Q 146 62 104 40 Z", "#5CCB5F")
        + line("M 108 40 Q 132 34 150 36", 3.5)
        + grapes
    )


@picture("cabbage")
def _es_cabbage():
    return (
        path("M 22 118 Q 18 64 64 58 Q 60 30 100 34 Q 140 30 136 58 Q 182 64 178 118 "
             "Q 176 170 100 172 Q 24 170 22 118 Z", "#8FD86F")
        + circle(100, 112, 46, "#C4EFA0")
        + path("M 58 104 Q 64 72 100 70 Q 136 72 142 104", "none", stroke_width=5)
        + line("M 100 70 L 100 150 M 100 104 Q 82 112 72 132 M 100 104 Q 118 112 128 132", 4, "#6BB04A")
        + line("M 40 120 Q 50 150 78 162 M 160 120 Q 150 150 122 162", 4)
        + shine(74, 92, 8, 14, 30)
    )


@picture("chili")
def _es_chili():
    return (
        path("M 132 52 Q 160 60 156 92 Q 150 140 96 168 Q 60 184 34 176 Q 30 168 44 162 "
             "Q 96 142 114 96 Q 122 70 132 52 Z", "#FF5A5A")
        + path("M 120 58 Q 126 40 146 44 Q 154 52 150 62 Q 136 50 120 58 Z", "#5CCB5F")
        + line("M 140 46 Q 140 28 156 18", 7, "#33A03A")
        + shine(128, 84, 6, 20, 20)
    )


@picture("light-bulb")
def _es_light_bulb():
    rays = ""
    for x1, y1, x2, y2 in ((40, 46, 26, 34), (100, 14, 100, 0), (160, 46, 174, 34), (30, 94, 12, 94),
                           (170, 94, 188, 94)):
        rays += line(f"M {x1} {y1} L {x2} {y2}", 8, "#FFB000")
    return (
        plain(circle(100, 84, 70, "#FFF3B8"))
        + rays
        + path("M 72 134 Q 72 116 60 100 Q 44 78 54 54 Q 68 24 100 24 Q 132 24 146 54 Q 156 78 140 100 "
               "Q 128 116 128 134 Z", ES_GOLD)
        + line("M 86 134 L 86 108 Q 92 94 100 108 Q 108 94 114 108 L 114 134", 4, "#E07800")
        + rect(70, 134, 60, 14, "#D6DAE6", rx=5) + rect(74, 148, 52, 14, "#B8BCC8", rx=5)
        + path("M 84 162 L 116 162 Q 112 178 100 178 Q 88 178 84 162 Z", "#4A4F6B")
        + shine(76, 58, 9, 18, 25)
    )


# Bonus Level 4: at home.


@picture("teddy")
def _es_teddy():
    brown, light = "#C98A4B", "#F0CFA0"
    return (
        ellipse(60, 170, 22, 16, brown) + ellipse(140, 170, 22, 16, brown)
        + plain(ellipse(60, 172, 11, 8, light) + ellipse(140, 172, 11, 8, light))
        + ellipse(100, 140, 44, 40, brown)
        + plain(ellipse(100, 146, 26, 24, light))
        + rotated(30, 52, 122, ellipse(52, 122, 14, 24, brown))
        + rotated(-30, 148, 122, ellipse(148, 122, 14, 24, brown))
        + ears(100, 42, 84, 17, brown, light, pointed=False)
        + circle(100, 70, 42, brown)
        + ellipse(100, 86, 20, 15, light)
        + ellipse(100, 80, 7, 5, INK, stroke="none")
        + line("M 100 84 L 100 90 M 92 92 Q 100 98 108 92", 4)
        + eyes(100, 62, 34, 5.5)
        + path("M 82 104 L 100 112 L 82 120 Z M 118 104 L 100 112 L 118 120 Z", "#FF5A5A", stroke_width=4)
        + circle(100, 112, 5, "#FF5A5A", stroke_width=4)
    )

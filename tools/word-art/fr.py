# The pictures of the French words that no other language's words had drawn.
# tools/make-word-art.py reads this file into itself: the shapes, the parts and @picture
# are its own, and the names below start with FR_ so as not to take another language's.
# Each picture is one thing a four-year-old names at once as the French word (in the
# comment above it), on the same card as every other word picture. A word whose thing
# another language draws already (nœud, pont, lapin, vase, jupe, poire, cube)
# uses that picture.

FR_SKIN = "#FFD9B8"
FR_SKIN_DARK = "#F0B48A"
FR_WOOD = "#C98A4B"
FR_WOOD_DARK = "#8A5A34"
FR_METAL = "#D6DAE6"
FR_METAL_DARK = "#B8BCC8"


# Level 1: three-letter words.


# nez: a nose, from the front, nostrils and all.
@picture("nose")
def _nose():
    return (
        path(
            "M 84 30 Q 100 24 116 30 Q 118 84 134 112 Q 162 122 158 146 Q 154 168 128 166 "
            "Q 114 176 100 176 Q 86 176 72 166 Q 46 168 42 146 Q 38 122 66 112 Q 82 84 84 30 Z",
            FR_SKIN,
        )
        + plain(path("M 112 40 Q 114 90 130 118 Q 150 126 150 144 Q 140 130 122 126 Q 104 94 104 40 Z", FR_SKIN_DARK))
        + plain(ellipse(84, 158, 9, 5.5, "#B0604A") + ellipse(116, 158, 9, 5.5, "#B0604A"))
        + shine(92, 132, 12, 8, -20)
        + shine(94, 70, 4, 16)
    )


# âne: a grey donkey's head with its long ears.
@picture("donkey")
def _donkey():
    return (
        rotated(-12, 70, 50, ellipse(70, 50, 16, 42, "#A7ADBD"))
        + rotated(12, 130, 50, ellipse(130, 50, 16, 42, "#A7ADBD"))
        + plain(rotated(-12, 70, 52, ellipse(70, 52, 7, 30, "#FFC2DA")) + rotated(12, 130, 52, ellipse(130, 52, 7, 30, "#FFC2DA")))
        + path("M 58 92 Q 58 60 100 60 Q 142 60 142 92 L 138 134 Q 100 142 62 134 Z", "#A7ADBD")
        + ellipse(100, 146, 46, 34, "#E6E8EE")
        + path("M 88 60 Q 94 44 100 58 Q 106 44 112 60 Z", "#4A4F6B", stroke_width=4)
        + eyes(100, 100, 44, 7)
        + plain(ellipse(84, 146, 6, 8, INK) + ellipse(116, 146, 6, 8, INK))
        + line("M 86 164 Q 100 174 114 164", 4.5)
        + blush(100, 120, 92, 7)
    )


# coq: a rooster, his red comb up and his tail in the air.
@picture("rooster")
def _rooster():
    return (
        path("M 120 110 Q 130 40 176 44 Q 156 64 164 96 Q 150 80 140 110 Z", "#5CCB5F")
        + path("M 124 116 Q 150 60 186 78 Q 164 90 166 122 Z", "#3FA9F5")
        + line("M 86 160 L 86 186 M 110 160 L 110 186 M 78 186 L 94 186 M 102 186 L 118 186", 6, "#FFB020")
        + line("M 86 160 L 86 186 M 110 160 L 110 186", 12)
        + line("M 86 160 L 86 186 M 110 160 L 110 186", 5, "#FFB020")
        + ellipse(98, 128, 44, 38, "#FF9F1C")
        + plain(path("M 74 124 Q 96 112 120 126 Q 110 150 80 144 Z", "#E07800"))
        + path("M 56 110 Q 50 66 72 56 Q 96 54 94 96 Q 92 118 76 124 Z", "#FFB020")
        + path("M 52 58 Q 44 30 60 36 Q 62 14 76 28 Q 86 12 92 34 Q 104 36 92 58 Z", "#FF5A5A")
        + path("M 54 74 L 34 80 L 54 86 Z", "#FFD23F", stroke_width=4.5)
        + path("M 56 86 Q 44 112 60 116 Q 72 104 66 86 Z", "#FF5A5A", stroke_width=4)
        + eyes(72, 72, 0, 5.5)
    )


# roi: a smiling king in his crown and red cape.
@picture("king")
def _king():
    return (
        path("M 30 200 Q 34 150 72 140 L 128 140 Q 166 150 170 200 Z", "#FF5A5A")
        + path("M 76 142 L 100 176 L 124 142 Z", "#FFFFFF", stroke_width=5)
        + plain("".join(circle(x, y, 3, INK) for x, y in ((48, 176), (150, 176), (64, 160), (136, 160))))
        + circle(100, 100, 42, FR_SKIN)
        + path("M 62 108 Q 66 156 100 156 Q 134 156 138 108 Q 124 126 100 126 Q 76 126 62 108 Z", "#F4F1EA")
        + path("M 84 122 Q 92 114 100 122 Q 108 114 116 122 Q 108 130 100 124 Q 92 130 84 122 Z", "#F4F1EA", stroke_width=4)
        + eyes(100, 96, 30, 5.5)
        + blush(100, 110, 58, 6)
        + path("M 60 70 L 60 34 L 80 52 L 100 26 L 120 52 L 140 34 L 140 70 Z", "#FFD23F")
        + plain(circle(80, 62, 5, "#FF6FA8") + circle(100, 60, 6, "#3FA9F5") + circle(120, 62, 5, "#5CCB5F"))
        + circle(100, 26, 5, "#FF6FA8", stroke_width=4)
    )


# fée: a fairy with her wings and her wand.
@picture("fairy")
def _fairy():
    wing = "#CFEEFF"
    return (
        rotated(-30, 62, 106, ellipse(62, 106, 26, 40, wing, stroke_width=5))
        + rotated(30, 138, 106, ellipse(138, 106, 26, 40, wing, stroke_width=5))
        + path("M 100 110 L 62 182 Q 100 192 138 182 Z", "#FF8FB8")
        + plain(path("M 100 116 L 92 182 L 108 182 Z", "#FFC2DA"))
        + path("M 100 110 L 62 182 Q 100 192 138 182 Z", "none")
        + line("M 128 132 L 160 86", 5)
        + star_shape(162, 80, 18, 8, "#FFD23F", stroke_width=4.5)
        + path("M 62 72 Q 60 30 100 30 Q 140 30 138 72 Q 140 104 124 108 L 76 108 Q 60 104 62 72 Z", "#FFB020")
        + circle(100, 76, 28, FR_SKIN)
        + path("M 72 70 Q 80 48 100 50 Q 120 48 128 70 Q 110 60 100 62 Q 90 60 72 70 Z", "#FFB020", stroke_width=4)
        + eyes(100, 78, 24, 5)
        + blush(100, 90, 40, 5)
        + smile(100, 90, 12, 4)
        + plain(circle(132, 52, 3, "#FFFFFF") + circle(150, 106, 3, "#FFFFFF"))
    )


# nid: a nest of twigs with three blue eggs.
@picture("nest")
def _nest():
    straw = "".join(
        line(f"M {x} {y} q 14 {d} 30 0", 4, FR_WOOD_DARK)
        for x, y, d in ((40, 132, 8), (72, 140, 6), (110, 138, 8), (140, 128, 6), (52, 152, 6), (90, 158, 6), (126, 150, 6))
    )
    return (
        ellipse(100, 112, 70, 20, "#8A5A34")
        + ellipse(74, 104, 19, 25, "#A8DDFF") + ellipse(126, 104, 19, 25, "#A8DDFF") + ellipse(100, 98, 20, 27, "#A8DDFF")
        + shine(68, 94, 5, 8, -15) + shine(120, 94, 5, 8, -15) + shine(94, 86, 5, 8, -15)
        + path("M 24 114 Q 100 136 176 114 Q 176 174 100 174 Q 24 174 24 114 Z", "#C98A4B")
        + straw
        + path("M 24 114 Q 100 136 176 114", "none")
        + plain("".join(line(f"M {x} 118 l {dx} -10", 4, "#E6B07A") for x, dx in ((32, -6), (60, 4), (150, 6), (170, 8))))
    )


# feu: a campfire, flames on crossed logs.
@picture("campfire")
def _campfire():
    return (
        rotated(16, 100, 160, rect(36, 148, 128, 24, FR_WOOD, rx=12))
        + rotated(-16, 100, 160, rect(36, 148, 128, 24, FR_WOOD, rx=12))
        + plain(circle(42, 146, 5, FR_WOOD_DARK) + circle(158, 146, 5, FR_WOOD_DARK))
        + path("M 100 28 Q 150 76 146 118 Q 142 152 100 154 Q 58 152 54 118 Q 52 88 74 66 Q 76 90 88 96 Q 84 60 100 28 Z", "#FF7A1C")
        + path("M 102 72 Q 130 104 126 128 Q 122 148 100 148 Q 78 148 76 128 Q 76 112 88 100 Q 92 116 100 118 Q 96 96 102 72 Z", "#FFD23F")
        + plain(path("M 100 112 Q 112 126 110 136 Q 106 144 100 144 Q 92 144 92 136 Q 92 124 100 112 Z", "#FFF0A8"))
    )


# ile: an island with its palm tree, in the sea.
@picture("island")
def _island():
    return (
        plain(circle(158, 46, 18, "#FFE066"))
        + water(150)
        + path("M 30 160 Q 100 112 170 160 Z", "#FFE0A0")
        + path("M 98 146 Q 104 104 92 64", "none", stroke_width=16)
        + path("M 98 146 Q 104 104 92 64", "none", stroke=FR_WOOD, stroke_width=7)
        + path("M 92 62 Q 60 44 34 66 Q 64 58 92 64 Z", "#5CCB5F", stroke_width=5)
        + path("M 92 62 Q 126 40 156 62 Q 124 56 92 64 Z", "#5CCB5F", stroke_width=5)
        + path("M 92 62 Q 70 70 58 98 Q 80 76 94 66 Z", "#5CCB5F", stroke_width=5)
        + path("M 92 62 Q 118 70 132 96 Q 110 76 90 66 Z", "#5CCB5F", stroke_width=5)
        + circle(90, 70, 6, FR_WOOD_DARK, stroke_width=4) + circle(100, 70, 6, FR_WOOD_DARK, stroke_width=4)
    )


# œil: an eye, with its lashes and its brow.
@picture("eye")
def _eye():
    lashes = "".join(
        line(f"M {x} {y} L {x + dx} {y - 16}", 5) for x, y, dx in ((52, 86, -8), (76, 72, -4), (100, 68, 0), (124, 72, 4), (148, 86, 8))
    )
    return (
        line("M 46 48 Q 100 24 154 48", 9, "#8A5A34")
        + lashes
        + path("M 28 108 Q 100 40 172 108 Q 100 176 28 108 Z", "#FFFFFF")
        + circle(100, 108, 34, "#3FA9F5")
        + plain(circle(100, 108, 22, "#1F7FCC"))
        + circle(100, 108, 15, INK, stroke="none")
        + plain(circle(110, 96, 7, "#FFFFFF") + circle(90, 118, 3, "#FFFFFF"))
        + path("M 28 108 Q 100 40 172 108 Q 100 176 28 108 Z", "none")
    )


# ski: a pair of skis and their poles, crossed in the snow.
@picture("ski")
def _ski():
    def one(angle, colour):
        return rotated(
            angle,
            100,
            100,
            path("M 88 176 L 88 36 Q 88 14 100 10 Q 112 14 112 36 L 112 176 Q 100 184 88 176 Z", colour)
            + plain(rect(94, 40, 6, 120, "#FFFFFF", opacity="0.5"))
            + rect(84, 104, 32, 16, INK, rx=4),
        )

    def pole(x):
        return line(f"M {x} 30 L {x} 178", 6) + circle(x, 166, 9, "none", stroke_width=4) + rect(x - 5, 22, 10, 22, "#FF5A5A", rx=4, stroke_width=4)

    return (
        plain(path("M 14 168 Q 100 150 186 168 L 186 186 L 14 186 Z", "#EAF4FF"))
        + pole(36) + pole(164)
        + one(-14, "#FF5A5A")
        + one(14, "#3FA9F5")
    )


# mur: a wall of red bricks.
@picture("wall")
def _wall():
    bricks = ""
    for row in range(6):
        y = 30 + row * 24
        offset = 0 if row % 2 == 0 else -22
        for col in range(5):
            x = 16 + offset + col * 44
            colour = "#E8775A" if (row + col) % 3 else "#D9613F"
            bricks += rect(x, y, 44, 24, colour, rx=3, stroke_width=4)
    return (
        plain(rect(0, 0, 200, 200, "#FFF7EC"))
        + bricks
        + plain("".join(rect(16 + (0 if r % 2 == 0 else -22) + c * 44 + 6, 34 + r * 24, 14, 4, "#FFFFFF", opacity="0.5") for r in range(6) for c in range(5)))
        + ground(174)
    )


# oie: a white goose with her long neck, standing on the grass.
@picture("goose")
def _goose():
    return (
        ground(170)
        + line("M 90 150 L 90 180 M 112 150 L 112 180", 12)
        + line("M 90 150 L 90 180 M 112 150 L 112 180", 5, "#FF9F1C")
        + path("M 80 182 L 100 182 M 102 182 L 122 182", "none", stroke="#FF9F1C", stroke_width=7)
        + path("M 40 120 Q 40 96 70 98 L 86 100 Q 84 70 74 54 Q 66 30 88 24 Q 106 22 108 44 Q 108 64 104 100 Q 150 100 170 88 Q 168 124 150 142 Q 126 162 86 160 Q 44 158 40 120 Z", "#FFFFFF")
        + plain(path("M 70 124 Q 100 112 140 118 Q 126 140 90 140 Q 74 138 70 124 Z", "#E6E8EE"))
        + line("M 70 124 Q 100 112 140 118", 4)
        + path("M 104 34 L 130 42 L 104 50 Z", "#FF9F1C", stroke_width=4.5)
        + eyes(92, 36, 0, 5)
    )


# arc: a bow, with its string and an arrow.
@picture("bow-and-arrow")
def _bow():
    return (
        line("M 58 24 L 58 176", 3.5)
        + path("M 58 24 Q 150 100 58 176", "none", stroke_width=16)
        + path("M 58 24 Q 150 100 58 176", "none", stroke=FR_WOOD, stroke_width=8)
        + rect(98, 90, 14, 20, "#FF5A5A", rx=4, stroke_width=4)
        + line("M 30 100 L 166 100", 6)
        + path("M 160 88 L 186 100 L 160 112 Z", FR_METAL_DARK, stroke_width=5)
        + path("M 24 100 L 12 86 L 40 86 L 48 100 L 40 114 L 12 114 Z", "#5CCB5F", stroke_width=4.5)
    )


# mer: the sea, its waves under the sun.
@picture("sea")
def _sea():
    def wave(y, colour):
        return path(
            f"M 0 {y} q 25 -18 50 0 t 50 0 t 50 0 t 50 0 L 200 200 L 0 200 Z", colour, stroke_width=5
        )

    return (
        plain(rect(0, 0, 200, 200, "#EAF4FF"))
        + circle(100, 82, 30, "#FFD23F")
        + plain(circle(100, 82, 40, "#FFE066", opacity="0.4"))
        + wave(96, "#8FD3FF")
        + wave(126, "#3FA9F5")
        + wave(156, "#1F7FCC")
        + plain("".join(path(f"M {x} {y} q 8 -8 16 0", "none", stroke="#FFFFFF", stroke_width=4) for x, y in ((34, 112), (124, 110), (72, 142), (156, 140), (30, 172), (110, 172))))
    )


# rat: a grey rat, seen from the side, his long tail curled.
@picture("rat")
def _rat():
    fur = "#8F8A9C"
    return (
        line("M 146 140 Q 194 150 186 110 Q 180 80 160 84", 8, "#FF8FB8")
        + line("M 84 160 L 78 176 M 128 160 L 134 176", 8, "#FF8FB8")
        + path("M 14 124 Q 30 104 62 94 Q 90 78 124 88 Q 166 100 162 138 Q 158 164 112 164 L 74 164 Q 40 160 14 124 Z", fur)
        + plain(path("M 60 144 Q 96 132 140 144 Q 136 160 110 160 L 76 160 Q 62 156 60 144 Z", "#C8C4D2"))
        + circle(76, 88, 14, fur)
        + plain(circle(76, 88, 7, "#FFC2DA"))
        + circle(14, 122, 6, "#FF6FA8", stroke_width=4)
        + eyes(50, 108, 0, 5)
        + line("M 20 118 L 4 108 M 22 126 L 4 132", 3)
    )


# vis: a screw, its slotted head and its thread.
@picture("screw")
def _screw():
    thread = "".join(line(f"M 86 {y} L 114 {y - 8}", 5) for y in range(86, 164, 14))
    return rotated(
        20,
        100,
        100,
        path("M 86 70 L 114 70 L 114 150 L 100 188 L 86 150 Z", FR_METAL)
        + thread
        + plain(rect(90, 76, 6, 70, "#FFFFFF", opacity="0.6"))
        + path("M 86 70 L 114 70 L 114 150 L 100 188 L 86 150 Z", "none")
        + path("M 52 70 Q 52 28 100 28 Q 148 28 148 70 Z", FR_METAL_DARK)
        + rect(92, 30, 16, 40, INK, stroke="none")
        + shine(66, 52, 6, 10, 20),
    )


# blé: three ears of wheat.
@picture("wheat")
def _wheat():
    def ear(x, top, angle):
        grains = ""
        for i in range(5):
            y = top + 14 + i * 16
            grains += rotated(-28, x - 9, y, ellipse(x - 9, y, 7, 12, "#FFC93F", stroke_width=4))
            grains += rotated(28, x + 9, y, ellipse(x + 9, y, 7, 12, "#FFC93F", stroke_width=4))
        return rotated(
            angle,
            100,
            186,
            line(f"M {x} {top + 20} L {x} 186", 6, "#E6A800")
            + line(f"M {x} {top} L {x} {top - 16}", 3, "#E6A800")
            + grains
            + ellipse(x, top + 4, 7, 12, "#FFC93F", stroke_width=4),
        )

    return ear(100, 30, -22) + ear(100, 30, 22) + ear(100, 24, 0)


# nem: two golden spring rolls on a lettuce leaf.
@picture("spring-roll")
def _spring_roll():
    def roll(x, y, angle):
        bumps = "".join(circle(x + dx, y + dy, 2.6, "#D9822B") for dx, dy in ((-34, -4), (-18, 6), (-4, -6), (12, 4), (26, -5), (38, 5)))
        return rotated(
            angle,
            x,
            y,
            rect(x - 58, y - 15, 116, 30, "#F2A33A", rx=15)
            + plain(bumps + rect(x - 44, y - 10, 80, 5, "#FFD08A", rx=2.5))
            + ellipse(x + 52, y, 7, 13, "#F8D9A0", stroke_width=4)
            + plain(circle(x + 52, y - 3, 2.5, "#7ED957") + circle(x + 53, y + 4, 2.5, "#FF9F1C")),
        )

    return (
        ellipse(96, 150, 86, 30, "#FFFFFF")
        + plain(ellipse(96, 146, 70, 20, "#EAF4FF"))
        + path("M 24 140 Q 44 100 100 110 Q 150 98 168 132 Q 110 156 24 140 Z", "#7ED957", stroke_width=5)
        + roll(88, 124, -8)
        + roll(96, 94, 6)
        + ellipse(164, 64, 24, 12, "#FFFFFF")
        + plain(ellipse(164, 62, 17, 6, "#E0603A"))
    )


# Level 2: four-letter words.


# cœur: a red heart.
@picture("heart")
def _heart():
    return (
        path("M 100 178 C 40 132 18 104 22 74 C 26 44 52 30 74 32 C 88 34 96 42 100 54 C 104 42 112 34 126 32 C 148 30 174 44 178 74 C 182 104 160 132 100 178 Z", "#FF5A7A")
        + plain(path("M 100 160 C 140 130 164 106 166 80 C 150 118 126 140 100 160 Z", "#E0407F"))
        + shine(60, 68, 16, 10, -35)
        + shine(82, 54, 4, 4)
    )


# pied: a bare foot, seen from underneath, its five toes.
@picture("foot")
def _foot():
    toes = "".join(circle(x, y, r, FR_SKIN) for x, y, r in ((70, 52, 15), (96, 40, 12), (118, 40, 11), (137, 48, 10), (153, 62, 9)))
    return (
        toes
        + path("M 58 76 Q 100 60 150 80 Q 160 110 136 138 Q 124 156 130 176 Q 120 194 96 192 Q 64 190 62 162 Q 60 136 56 116 Q 52 92 58 76 Z", FR_SKIN)
        + plain(path("M 76 96 Q 104 88 132 100 Q 122 118 108 124 Q 86 120 76 96 Z", FR_SKIN_DARK, opacity="0.6"))
        + plain(ellipse(96, 170, 22, 12, FR_SKIN_DARK, opacity="0.6"))
        + shine(66, 46, 5, 6) + shine(92, 36, 4, 4)
    )


# moto: a red motorbike.
@picture("motorbike")
def _motorbike():
    return (
        wheel(48, 144, 30) + wheel(152, 144, 30)
        + line("M 152 144 L 132 92", 9)
        + line("M 152 144 L 132 92", 3.5, FR_METAL)
        + rect(54, 118, 64, 18, FR_METAL_DARK, rx=9)
        + path("M 64 112 Q 68 84 106 86 L 138 96 Q 140 112 122 116 L 64 116 Z", "#FF5A5A")
        + path("M 30 96 Q 48 86 74 94 L 72 104 L 32 106 Z", INK, stroke_width=4)
        + line("M 132 92 L 130 70 L 146 66", 6)
        + ellipse(150, 94, 9, 11, "#FFE066", stroke_width=4.5)
        + shine(94, 96, 14, 4)
    )


# épée: a toy knight's sword.
@picture("sword")
def _sword():
    return rotated(
        -40,
        100,
        100,
        path("M 88 134 L 88 30 L 100 8 L 112 30 L 112 134 Z", FR_METAL)
        + plain(path("M 100 14 L 100 130 L 108 130 L 108 32 Z", "#FFFFFF", opacity="0.6"))
        + path("M 88 134 L 88 30 L 100 8 L 112 30 L 112 134 Z", "none")
        + rect(62, 132, 76, 16, "#FFD23F", rx=8)
        + rect(92, 148, 16, 34, FR_WOOD_DARK, rx=5)
        + circle(100, 188, 9, "#FFD23F")
        + plain(circle(100, 140, 4, "#FF5A5A")),
    )


# luge: a wooden sledge on the snow.
@picture("sledge")
def _sledge():
    return (
        plain(path("M 0 156 Q 100 140 200 156 L 200 200 L 0 200 Z", "#EAF4FF"))
        + path("M 26 150 L 150 150 Q 178 150 178 124", "none", stroke_width=14)
        + path("M 26 150 L 150 150 Q 178 150 178 124", "none", stroke="#FF5A5A", stroke_width=6)
        + line("M 50 150 L 56 116 M 104 150 L 104 116 M 150 150 L 146 116", 10)
        + line("M 50 150 L 56 116 M 104 150 L 104 116 M 150 150 L 146 116", 4, FR_WOOD)
        + rect(30, 96, 140, 22, FR_WOOD, rx=8)
        + plain(rect(40, 100, 120, 5, "#E6B07A", rx=2))
        + line("M 38 108 Q 20 90 36 70", 4, "#FF9F1C")
        + plain(circle(166, 56, 4, "#FFFFFF") + circle(40, 40, 4, "#FFFFFF") + circle(120, 30, 4, "#FFFFFF"))
        + plain(circle(150, 60, 4, "#D6E8FF") + circle(80, 50, 4, "#D6E8FF"))
    )


# tipi: a tipi, its poles crossing at the top.
@picture("tipi")
def _tipi():
    return (
        ground(172)
        + line("M 100 44 L 76 20 M 100 44 L 124 20 M 100 44 L 100 16", 6, FR_WOOD_DARK)
        + path("M 100 40 L 170 176 L 30 176 Z", "#F4E1C1")
        + plain(path("M 66 110 L 134 110 L 142 126 L 58 126 Z", "#FF9F1C"))
        + plain(path("M 78 88 L 122 88 L 127 98 L 73 98 Z", "#3FA9F5"))
        + plain("".join(path(f"M {x} 150 l 10 -12 l 10 12 Z", "#FF5A5A") for x in (50, 72, 108, 130)))
        + path("M 100 40 L 170 176 L 30 176 Z", "none")
        + path("M 100 118 Q 82 150 80 176 L 120 176 Q 118 150 100 118 Z", "#8A5A34", stroke_width=5)
    )


# kiwi: a kiwi fruit, cut in half beside a whole one.
@picture("kiwi")
def _kiwi():
    seeds = ""
    import math

    for i in range(12):
        a = 2 * math.pi * i / 12
        seeds += ellipse(110 + 28 * math.cos(a), 112 + 28 * math.sin(a), 2.6, 4.5, INK, stroke="none", transform=f"rotate({math.degrees(a) + 90} {110 + 28 * math.cos(a)} {112 + 28 * math.sin(a)})")
    return (
        ellipse(56, 82, 36, 44, "#A8743F")
        + plain("".join(circle(x, y, 1.8, "#7A4F2A") for x, y in ((44, 64), (62, 58), (70, 80), (48, 92), (60, 104), (40, 80))))
        + circle(110, 112, 60, "#A8743F")
        + circle(110, 112, 52, "#7ED957", stroke_width=4)
        + plain(circle(110, 112, 38, "#9BE36F"))
        + circle(110, 112, 14, "#F4FBD8", stroke_width=3.5)
        + seeds
        + shine(86, 86, 10, 6, -30)
    )


# yoyo: a yoyo on its string.
@picture("yoyo")
def _yoyo():
    return (
        line("M 100 22 L 100 90", 4)
        + circle(100, 18, 8, "none", stroke_width=4)
        + circle(100, 124, 56, "#3FA9F5")
        + circle(100, 124, 42, "#FF5A5A", stroke_width=5)
        + plain(path("M 100 82 A 42 42 0 0 1 142 124 L 100 124 Z", "#FFD23F") + path("M 100 166 A 42 42 0 0 1 58 124 L 100 124 Z", "#FFD23F"))
        + circle(100, 124, 42, "none", stroke_width=5)
        + circle(100, 124, 12, "#FFFFFF", stroke_width=5)
        + shine(70, 100, 10, 6, -40)
    )


# roue: a wheel, with its tyre and spokes.
@picture("wheel")
def _wheel():
    import math

    spokes = "".join(
        line(f"M {100 + 18 * math.cos(a)} {100 + 18 * math.sin(a)} L {100 + 58 * math.cos(a)} {100 + 58 * math.sin(a)}", 7)
        for a in (2 * math.pi * i / 8 for i in range(8))
    )
    return (
        circle(100, 100, 82, "#4A4F6B")
        + plain("".join(rect(96, 20, 8, 10, "#2A2F4F", transform=f"rotate({i * 30} 100 100)") for i in range(12)))
        + circle(100, 100, 62, "#FFD23F", stroke_width=6)
        + plain(circle(100, 100, 54, "#FFF0A8"))
        + spokes
        + circle(100, 100, 18, "#FF5A5A")
        + circle(100, 100, 6, INK, stroke="none")
        + shine(62, 56, 14, 6, -40)
    )


# cage: an empty bird cage with its swing.
@picture("cage")
def _cage():
    bars = "".join(line(f"M {x} {62 + abs(100 - x) * 0.25} L {x} 166", 4.5) for x in (58, 79, 100, 121, 142))
    return (
        circle(100, 22, 10, "none", stroke_width=5)
        + path("M 40 166 L 40 96 Q 40 34 100 34 Q 160 34 160 96 L 160 166 Z", "#FFF7EC")
        + bars
        + path("M 40 166 L 40 96 Q 40 34 100 34 Q 160 34 160 96 L 160 166", "none")
        + line("M 40 96 L 160 96", 5)
        + line("M 76 110 L 76 134 L 124 134 L 124 110", 4, FR_WOOD_DARK)
        + rect(28, 164, 144, 18, "#FFD23F", rx=6)
        + plain(rect(36, 168, 60, 5, "#FFFFFF", opacity="0.6", rx=2))
    )


# Bonus Level 1: animals.


# loup: a grey wolf, his pointed ears up.
@picture("wolf")
def _wolf():
    return (
        ears(100, 54, 96, 34, "#8D93A3", "#E6E8EE")
        + path("M 34 90 Q 40 50 100 48 Q 160 50 166 90 Q 172 124 150 140 L 130 150 L 70 150 L 50 140 Q 28 124 34 90 Z", "#8D93A3")
        + plain(path("M 34 100 L 20 118 L 46 120 Z M 166 100 L 180 118 L 154 120 Z", "#8D93A3"))
        + path("M 66 120 Q 68 98 100 96 Q 132 98 134 120 Q 134 164 100 168 Q 66 164 66 120 Z", "#F4F1EA")
        + plain(path("M 70 76 Q 80 66 92 78 Z M 108 78 Q 120 66 130 76 Z", "#F4F1EA"))
        + eyes(100, 88, 50, 6.5)
        + nose(100, 124, 20, INK)
        + line("M 100 134 L 100 144 Q 90 152 82 146 M 100 144 Q 110 152 118 146", 4)
    )


# ours: a brown bear's round face.
@picture("bear")
def _bear():
    return (
        ears(100, 56, 104, 24, "#A8743F", "#E6B07A", pointed=False)
        + circle(100, 110, 64, "#A8743F")
        + ellipse(100, 134, 32, 24, "#E6B07A")
        + eyes(100, 98, 46, 7)
        + ellipse(100, 124, 12, 8, INK)
        + line("M 100 132 L 100 140 Q 92 148 84 142 M 100 140 Q 108 148 116 142", 4)
        + blush(100, 120, 86, 7)
    )


# Level 3: five-letter words.


# fleur: a flower, its petals round a yellow heart, on its stem.
@picture("flower")
def _flower():
    import math

    petals = "".join(
        circle(100 + 34 * math.cos(a), 76 + 34 * math.sin(a), 22, "#FF8FB8")
        for a in (2 * math.pi * i / 6 - math.pi / 2 for i in range(6))
    )
    return (
        ground(176)
        + line("M 100 100 Q 96 140 100 180", 12)
        + line("M 100 100 Q 96 140 100 180", 5, "#5CCB5F")
        + path("M 98 150 Q 70 124 48 136 Q 66 162 98 156 Z", "#7ED957", stroke_width=5)
        + path("M 100 140 Q 130 116 152 128 Q 134 152 100 146 Z", "#7ED957", stroke_width=5)
        + petals
        + circle(100, 76, 22, "#FFD23F")
        + eyes(100, 72, 16, 3.5)
        + smile(100, 82, 10, 3.5)
    )


# avion: an aeroplane in the sky.
@picture("plane")
def _plane():
    return (
        plain(ellipse(40, 160, 26, 10, "#FFFFFF") + ellipse(160, 46, 22, 9, "#FFFFFF"))
        + path("M 90 108 L 58 170 L 80 170 L 124 112 Z", "#3FA9F5")
        + path("M 92 92 L 60 36 L 80 36 L 124 90 Z", "#1F7FCC")
        + path("M 30 90 Q 36 80 60 82 L 150 86 Q 184 90 184 100 Q 184 112 150 114 L 60 118 Q 36 120 30 110 Z", "#FFFFFF")
        + path("M 30 90 L 20 64 L 38 64 L 56 84 Z", "#FF5A5A")
        + path("M 150 86 Q 176 88 182 98 L 158 98 Q 152 92 150 86 Z", "#8FD3FF", stroke_width=4.5)
        + plain("".join(circle(x, 100, 5, "#8FD3FF") for x in (72, 92, 112, 132)))
        + path("M 36 108 L 20 120 L 44 114 Z", "#FF5A5A", stroke_width=4)
    )


# fusée: a rocket taking off.
@picture("rocket")
def _rocket():
    return (
        path("M 84 150 Q 100 196 116 150 Z", "#FF9F1C", stroke_width=5)
        + plain(path("M 92 152 Q 100 180 108 152 Z", "#FFD23F"))
        + path("M 72 118 L 48 156 L 76 150 Z", "#FF5A5A")
        + path("M 128 118 L 152 156 L 124 150 Z", "#FF5A5A")
        + path("M 100 14 Q 136 44 134 110 L 128 152 L 72 152 L 66 110 Q 64 44 100 14 Z", "#F4F1EA")
        + path("M 100 14 Q 120 30 128 52 L 72 52 Q 80 30 100 14 Z", "#FF5A5A")
        + circle(100, 90, 17, "#8FD3FF", stroke_width=6)
        + shine(94, 84, 5, 4, -30)
        + rect(96, 128, 8, 24, "#FF5A5A", stroke="none")
        + plain(rect(78, 60, 6, 80, "#FFFFFF", opacity="0.7", rx=3))
    )


# Bonus Level 2: colours and clothes.


# bob: a soft cotton sun hat, its brim turned down.
@picture("bucket-hat")
def _bucket_hat():
    return (
        path("M 14 150 Q 26 118 58 112 L 142 112 Q 174 118 186 150 Q 160 160 142 146 Q 100 132 58 146 Q 40 160 14 150 Z", "#FFE08A")
        + plain(path("M 30 146 Q 44 128 62 124 L 138 124 Q 156 128 170 146", "none", stroke="#E6B84A", stroke_width=3, stroke_dasharray="6 6"))
        + path("M 58 120 L 66 60 Q 100 44 134 60 L 142 120 Q 100 132 58 120 Z", "#FFD23F")
        + path("M 61 98 Q 100 110 139 98 L 141 116 Q 100 128 59 116 Z", "#3FA9F5")
        + shine(84, 74, 6, 14, 8)
    )


# gilet: a knitted cardigan, open at the neck and buttoned down the front.
@picture("cardigan")
def _cardigan():
    body = "M 62 34 L 86 30 L 100 96 L 114 30 L 138 34 L 176 58 L 188 136 L 160 142 L 152 92 L 150 178 L 50 178 L 48 92 L 40 142 L 12 136 L 24 58 Z"
    return (
        path("M 78 30 L 122 30 L 100 104 Z", "#A8DDFF")
        + path(body, "#FFB020")
        + plain(path("M 150 160 L 150 178 L 50 178 L 50 160 Z", "#E08A00"))
        + plain(path("M 188 124 L 190 136 L 160 142 L 158 130 Z M 12 124 L 10 136 L 40 142 L 42 130 Z", "#E08A00"))
        + path(body, "none")
        + line("M 100 96 L 100 178", 5)
        + path("M 79 33 L 96 100 M 121 33 L 104 100", "none", stroke="#E08A00", stroke_width=8)
        + path("M 86 30 L 100 96 L 114 30", "none", stroke_width=4.5)
        + "".join(circle(92, y, 5.5, "#FF6FA8", stroke_width=3.5) for y in (112, 134, 156))
        + shine(64, 66, 5, 14, 10)
    )


# bonnet: a woolly hat with its pompom and turned-up band.
@picture("woolly-hat")
def _woolly_hat():
    stripes = "".join(line(f"M {x} {y1} L {x} {y2}", 3.5, "#1F7FCC") for x, y1, y2 in ((72, 82, 128), (100, 70, 128), (128, 82, 128)))
    return (
        circle(100, 42, 20, "#FFFFFF")
        + plain(circle(94, 36, 6, "#EAF4FF") + circle(108, 46, 5, "#EAF4FF"))
        + path("M 44 130 Q 40 62 100 60 Q 160 62 156 130 Z", "#3FA9F5")
        + stripes
        + rect(34, 124, 132, 40, "#FF5A5A", rx=14)
        + plain("".join(line(f"M {x} 130 L {x} 158", 4, "#E0407F") for x in range(48, 160, 14)))
        + rect(34, 124, 132, 40, "none", rx=14)
        + shine(66, 88, 6, 14, 25)
    )


# Bonus Level 3: food.


# sel: a salt shaker, a few grains beside it.
@picture("salt")
def _salt():
    return (
        path("M 66 70 L 134 70 L 146 176 Q 100 186 54 176 Z", "#FFFFFF")
        + plain(path("M 70 120 L 130 120 L 138 172 Q 100 180 62 172 Z", "#EAF0F8"))
        + path("M 66 70 L 134 70 L 146 176 Q 100 186 54 176 Z", "none")
        + path("M 62 74 Q 60 34 100 32 Q 140 34 138 74 Z", FR_METAL)
        + rect(58, 66, 84, 12, FR_METAL_DARK, rx=6)
        + plain("".join(circle(x, y, 3.5, INK) for x, y in ((86, 46), (100, 42), (114, 46), (92, 58), (108, 58))))
        + shine(76, 110, 5, 26, -4)
        + plain("".join(rect(x, y, 6, 6, "#FFFFFF", stroke=INK, stroke_width=2, transform=f"rotate(20 {x} {y})") for x, y in ((160, 168), (172, 176), (30, 172), (166, 150))))
    )


# thé: a glass cup of tea, the tea bag's string and tag hanging over the side.
@picture("tea")
def _tea():
    return (
        steam(90, 50, 2)
        + path("M 146 96 Q 182 96 178 124 Q 174 150 142 146", "none", stroke_width=16)
        + path("M 146 96 Q 182 96 178 124 Q 174 150 142 146", "none", stroke="#EAF4FF", stroke_width=6)
        + path("M 36 76 L 150 76 L 138 168 Q 93 180 48 168 Z", "#EAF4FF")
        + path("M 42 96 L 144 96 L 137 164 Q 93 174 49 164 Z", "#E0903A", stroke="none")
        + plain(path("M 44 96 L 144 96 L 142 110 Q 93 118 46 110 Z", "#F4B060"))
        + path("M 36 76 L 150 76 L 138 168 Q 93 180 48 168 Z", "none")
        + rect(70, 118, 30, 34, "#F4E1C1", rx=4, stroke_width=4)
        + line("M 85 118 Q 96 70 132 66 L 136 100", 3.5)
        + rect(124, 98, 26, 24, "#5CCB5F", rx=3, stroke_width=4)
        + shine(56, 104, 4, 22, -6)
    )


# ail: a bulb of garlic and one clove.
@picture("garlic")
def _garlic():
    return (
        line("M 96 40 Q 98 24 92 14", 10)
        + line("M 96 40 Q 98 24 92 14", 4, "#E6E0CC")
        + path("M 96 36 Q 130 52 152 86 Q 170 120 150 148 Q 128 172 96 172 Q 64 172 42 148 Q 22 120 40 86 Q 62 52 96 36 Z", "#FBF6EA")
        + line("M 96 40 Q 70 90 78 170 M 96 40 Q 124 90 116 170 M 96 40 Q 46 96 50 152 M 96 40 Q 146 96 142 152", 4, "#D9CFB4")
        + path("M 96 36 Q 130 52 152 86 Q 170 120 150 148 Q 128 172 96 172 Q 64 172 42 148 Q 22 120 40 86 Q 62 52 96 36 Z", "none")
        + line("M 84 172 L 80 186 M 96 174 L 96 188 M 108 172 L 112 186", 4, "#C8B890")
        + shine(64, 100, 6, 18, 20)
        + path("M 160 150 Q 186 160 180 184 Q 160 190 146 176 Q 144 160 160 150 Z", "#FBF6EA", stroke_width=5)
    )


# glace: an ice cream cone with two scoops.
@picture("ice-cream")
def _ice_cream():
    return (
        path("M 62 104 L 138 104 L 100 190 Z", "#F0B060")
        + line("M 76 110 L 116 160 M 98 108 L 126 138 M 72 124 L 104 170 M 124 110 L 86 160 M 102 108 L 78 132 M 128 124 L 96 170", 3.5, "#C97A2A")
        + path("M 62 104 L 138 104 L 100 190 Z", "none")
        + circle(80, 92, 26, "#FFC2DA")
        + circle(120, 92, 26, "#FFF0A8")
        + circle(100, 58, 28, "#8A5A34")
        + plain(path("M 72 66 Q 100 80 128 66 Q 126 78 116 80 Q 112 92 104 84 Q 96 94 88 82 Q 76 82 72 66 Z", "#6E4528"))
        + circle(100, 26, 9, "#FF5A5A", stroke_width=4.5)
        + shine(88, 46, 8, 5, -30) + shine(70, 84, 6, 4, -30) + shine(110, 84, 6, 4, -30)
    )


# Bonus Level 4: at home.


# bol: an empty breakfast bowl.
@picture("bowl")
def _bowl():
    return (
        ellipse(100, 176, 34, 8, "#1F7FCC")
        + path("M 22 96 Q 24 172 100 174 Q 176 172 178 96 Z", "#3FA9F5")
        + plain("".join(circle(x, y, 7, "#FFFFFF") for x, y in ((54, 124), (84, 142), (116, 142), (146, 124), (100, 118), (68, 106), (132, 106))))
        + path("M 22 96 Q 24 172 100 174 Q 176 172 178 96 Z", "none")
        + ellipse(100, 96, 78, 22, "#A8DDFF")
        + plain(ellipse(100, 100, 64, 14, "#8FC8EE"))
        + shine(42, 128, 5, 16, 20)
    )


# pot: a clay flowerpot with a little plant growing.
@picture("flowerpot")
def _flowerpot():
    return (
        line("M 100 100 L 100 56", 8)
        + line("M 100 100 L 100 56", 3, "#5CCB5F")
        + path("M 100 66 Q 70 38 50 56 Q 72 78 100 66 Z", "#7ED957", stroke_width=5)
        + path("M 100 60 Q 126 28 152 44 Q 134 70 100 60 Z", "#7ED957", stroke_width=5)
        + path("M 48 112 L 152 112 L 138 182 L 62 182 Z", "#E8775A")
        + rect(38, 92, 124, 26, "#D9613F", rx=6)
        + plain(ellipse(100, 96, 54, 4, "#8A5A34"))
        + shine(66, 140, 5, 18, -8)
    )


# télé: a television with its screen lit.
@picture("television")
def _television():
    return (
        line("M 100 54 L 70 18 M 100 54 L 132 22", 5)
        + circle(70, 18, 5, "#FF5A5A", stroke_width=4) + circle(132, 22, 5, "#FF5A5A", stroke_width=4)
        + line("M 64 158 L 52 182 M 136 158 L 148 182", 8)
        + rect(20, 52, 160, 110, "#9B6CF0", rx=18)
        + rect(34, 66, 112, 82, "#8FD3FF", rx=10)
        + plain(circle(66, 92, 10, "#FFE066") + path("M 34 132 Q 70 100 104 130 Q 124 112 146 128 L 146 148 L 34 148 Z", "#7ED957"))
        + rect(34, 66, 112, 82, "none", rx=10)
        + circle(162, 86, 7, "#FFD23F", stroke_width=4) + circle(162, 108, 7, "#FF6FA8", stroke_width=4)
        + plain(rect(156, 124, 12, 4, INK) + rect(156, 132, 12, 4, INK))
    )


# seau: a bucket with its handle.
@picture("bucket")
def _bucket():
    return (
        path("M 44 84 Q 40 20 100 20 Q 160 20 156 84", "none", stroke_width=8)
        + path("M 44 84 Q 40 20 100 20 Q 160 20 156 84", "none", stroke=FR_METAL, stroke_width=3)
        + path("M 36 80 L 164 80 L 148 180 L 52 180 Z", "#FFD23F")
        + plain(path("M 46 140 L 154 140 L 150 166 L 50 166 Z", "#FF9F1C"))
        + path("M 36 80 L 164 80 L 148 180 L 52 180 Z", "none")
        + ellipse(100, 80, 64, 12, "#E6A800")
        + circle(40, 86, 6, FR_METAL_DARK, stroke_width=4) + circle(160, 86, 6, FR_METAL_DARK, stroke_width=4)
        + shine(62, 116, 5, 20, -8)
    )

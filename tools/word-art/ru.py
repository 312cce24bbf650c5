# The word pictures of things only the Russian words show (data/languages/ru/words.txt).
# tools/make-word-art.py reads this file into its own module: it draws with the shapes
# and parts defined there, on the same card, and @picture names each by its English word.

RU_SKIN = "#F8CBA6"
RU_SKIN_SHADE = "#E8A77E"

# Level 1.


@picture("beetle")
def _beetle():
    legs = ""
    for y, spread in ((92, 8), (118, 14), (144, 8)):
        legs += line(f"M 72 {y} L {44 - spread} {y - 10} L {36 - spread} {y + 8}", 6)
        legs += line(f"M 128 {y} L {156 + spread} {y - 10} L {164 + spread} {y + 8}", 6)
    return (
        legs
        + line("M 88 54 Q 80 30 64 26 M 112 54 Q 120 30 136 26", 5)
        + circle(64, 26, 6, INK) + circle(136, 26, 6, INK)
        + ellipse(100, 64, 30, 22, "#3B4A7A")
        + ellipse(100, 122, 48, 60, "#33A06A")
        + line("M 100 66 L 100 180", 5)
        + shine(80, 100, 8, 22, 15) + shine(120, 100, 8, 22, -15)
        + eyes(100, 62, 28, 5.5)
    )


@picture("ball")
def _ball():
    return (
        plain(ellipse(100, 178, 58, 8, "#2A2F4F", opacity="0.15"))
        + circle(100, 104, 68, "#FF5A5A")
        + path("M 34 92 Q 100 122 166 92 L 168 116 Q 100 146 32 116 Z", "#3FA9F5")
        + path("M 36 82 Q 100 108 164 82", "none", stroke="#FFD23F", stroke_width=7)
        + path("M 32 126 Q 100 156 168 126", "none", stroke="#FFD23F", stroke_width=7)
        + circle(100, 104, 68, "none")
        + shine(72, 66, 18, 10, -35)
    )


@picture("balloon")
def _balloon():
    return (
        line("M 100 148 Q 86 164 100 176 Q 114 188 100 200", 4)
        + path("M 100 18 C 146 18 160 60 152 88 C 144 118 120 138 100 142 C 80 138 56 118 48 88 C 40 60 54 18 100 18 Z", "#FF6FA8")
        + path("M 92 152 L 100 140 L 108 152 Z", "#E0407F", stroke_width=4)
        + shine(76, 58, 10, 20, 20)
        + plain(circle(80, 92, 5, "#FFFFFF", opacity="0.5"))
    )


@picture("top")
def _top():
    body = "M 26 112 C 30 78 62 64 100 64 C 138 64 170 78 174 112 C 168 138 128 156 106 176 L 100 186 L 94 176 C 72 156 32 138 26 112 Z"
    return (
        line("M 40 182 Q 70 192 100 186 Q 130 192 160 182", 4, "#B8C6DA")
        + rect(92, 16, 16, 52, "#B8BCC8", rx=6)
        + ellipse(100, 20, 18, 8, "#FF6FA8")
        + path(body, "#FFD23F")
        + plain(path("M 30 100 C 60 86 140 86 170 100 L 174 112 C 140 98 60 98 26 112 Z", "#FF5A5A"))
        + plain(path("M 34 128 C 70 116 130 116 166 128 C 160 136 150 142 140 148 C 120 138 80 138 60 148 C 50 142 40 136 34 128 Z", "#3FA9F5"))
        + path(body, "none")
        + ellipse(100, 66, 38, 9, "#FFE88A", stroke_width=5)
        + shine(60, 96, 8, 14, 40)
    )


@picture("ear")
def _ear():
    return (
        path(
            "M 84 176 C 60 176 54 152 62 136 C 70 120 58 112 54 92 C 46 50 74 22 108 22 "
            "C 144 22 160 52 156 82 C 152 112 130 120 124 140 C 118 162 106 176 84 176 Z",
            RU_SKIN,
        )
        + path("M 80 100 C 74 70 92 48 112 50 C 132 52 140 74 132 92 C 126 106 112 108 110 124", "none", stroke=RU_SKIN_SHADE, stroke_width=9)
        + path("M 98 96 C 96 82 108 76 116 82", "none", stroke=RU_SKIN_SHADE, stroke_width=7)
        + plain(ellipse(86, 152, 12, 9, "#FF9FB0", opacity="0.6"))
        + shine(136, 60, 5, 12, 30)
    )


@picture("wasp")
def _wasp():
    # A wasp, not a bee: a long pointed body with a sting, a thin waist and sharp stripes.
    abdomen = "M 104 112 C 120 96 158 102 176 126 L 194 150 L 170 146 C 146 148 110 140 104 112 Z"
    stripes = "".join(rect(x, 80, 11, 90, INK, stroke="none", transform=f"rotate(23 {x} 125)") for x in (122, 142, 162))
    return moved(
        10,
        6,
        ellipse(88, 70, 22, 40, "#DFF3FF", opacity="0.9", transform="rotate(-25 88 70)")
        + ellipse(118, 70, 18, 34, "#DFF3FF", opacity="0.9", transform="rotate(25 118 70)")
        + line("M 74 126 L 64 156 M 88 130 L 86 162 M 100 126 L 112 156", 5)
        + '<clipPath id="wasp-body"><path d="' + abdomen + '"/></clipPath>'
        + path(abdomen, "#FFD23F")
        + '<g clip-path="url(#wasp-body)">' + stripes + "</g>"
        + path(abdomen, "none")
        + line("M 96 114 L 106 116", 8)
        + ellipse(82, 114, 18, 16, INK)
        + plain(ellipse(78, 108, 6, 4, "#FFFFFF", opacity="0.4"))
        + circle(46, 108, 26, "#FFD23F")
        + line("M 36 86 Q 28 64 14 60 M 50 84 Q 50 62 40 50", 4.5)
        + eyes(44, 104, 22, 5.5)
        + smile(44, 120, 14, 4)
        + shine(74, 50, 6, 16, -25),
        0.9,
    )


@picture("bull")
def _bull():
    return (
        path("M 52 62 C 30 62 18 46 16 24 C 32 40 44 42 62 42 Z", "#FFF4DC")
        + path("M 148 62 C 170 62 182 46 184 24 C 168 40 156 42 138 42 Z", "#FFF4DC")
        + ellipse(40, 82, 22, 12, "#8A5A34", transform="rotate(-20 40 82)")
        + ellipse(160, 82, 22, 12, "#8A5A34", transform="rotate(20 160 82)")
        + path("M 56 56 Q 100 34 144 56 Q 150 110 136 132 L 64 132 Q 50 110 56 56 Z", "#A86A3C")
        + path("M 86 44 Q 100 30 114 44 Q 108 54 100 48 Q 92 54 86 44 Z", "#6B4226", stroke_width=4)
        + eyes(100, 84, 46, 7)
        + ellipse(100, 142, 48, 32, "#FFB8C8")
        + plain(ellipse(82, 138, 6, 8, "#B0406A") + ellipse(118, 138, 6, 8, "#B0406A"))
        + path("M 90 150 Q 90 174 100 174 Q 110 174 110 150", "none", stroke="#FFD23F", stroke_width=7)
        + path("M 90 150 Q 90 174 100 174 Q 110 174 110 150", "none", stroke_width=2.5)
        + shine(74, 64, 8, 5, -20)
    )


@picture("poppy")
def _poppy():
    petal = "M 100 84 C 80 46 104 24 124 34 C 146 44 140 74 100 84 Z"
    petals = "".join(rotated(a, 100, 84, path(petal, "#FF4A4A")) for a in (0, 72, 144, 216, 288))
    return (
        path("M 100 110 Q 96 150 102 190", "none", stroke=INK, stroke_width=13)
        + path("M 100 110 Q 96 150 102 190", "none", stroke="#5CCB5F", stroke_width=6)
        + path("M 98 160 Q 64 140 48 158 Q 72 176 98 166 Z", "#5CCB5F")
        + petals
        + shine(124, 48, 8, 12, 30)
        + circle(100, 84, 18, "#3B3552")
        + plain("".join(circle(100 + 9 * dx, 84 + 9 * dy, 3, "#FFD23F") for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))))
    )


@picture("oak")
def _oak():
    crown = (
        "M 100 22 C 116 14 134 26 134 38 C 150 30 170 44 164 62 C 184 66 186 92 170 100 "
        "C 182 116 168 136 150 130 C 146 146 124 150 114 138 C 104 150 84 150 78 138 "
        "C 64 148 42 140 46 124 C 26 124 16 102 32 92 C 16 78 28 56 46 60 "
        "C 42 42 62 30 76 38 C 78 24 90 18 100 22 Z"
    )
    acorn = lambda x, y: (
        ellipse(x, y + 10, 9, 12, "#C98A4B", stroke_width=4)
        + path(f"M {x - 12} {y + 2} Q {x} {y - 12} {x + 12} {y + 2} Z", "#8A5A34", stroke_width=4)
    )
    return (
        path("M 80 182 C 88 160 88 140 86 120 L 114 120 C 112 140 112 160 120 182 Z", "#8A5A34")
        + line("M 100 132 L 100 150", 4)
        + path(crown, "#4CB85A")
        + shine(70, 62, 14, 8, -30)
        + acorn(62, 94) + acorn(132, 76) + acorn(110, 112)
        + plain(rect(20, 178, 160, 8, "#9BE08F", rx=4))
    )


@picture("fir")
def _fir():
    return (
        rect(88, 150, 24, 30, "#8A5A34", rx=4)
        + path("M 100 20 L 138 70 L 122 70 L 156 112 L 136 112 L 172 156 L 28 156 L 64 112 L 44 112 L 78 70 L 62 70 Z", "#3FA55A")
        + plain(path("M 100 32 L 124 66 L 112 66 Z", "#7FD88A", opacity="0.8") + path("M 80 84 L 66 104 L 82 104 Z", "#7FD88A", opacity="0.7"))
        + plain(rect(20, 178, 160, 8, "#9BE08F", rx=4))
    )


@picture("toy-block")
def _toy_block():
    return (
        plain(ellipse(100, 180, 64, 8, INK, opacity="0.15"))
        + path("M 100 24 L 168 56 L 100 88 L 32 56 Z", "#FFD23F")
        + path("M 32 56 L 100 88 L 100 176 L 32 144 Z", "#3FA9F5")
        + path("M 100 88 L 168 56 L 168 144 L 100 176 Z", "#FF6FA8")
        + star_shape(100, 56, 18, 8, "#FF9F1C", stroke_width=4, transform="scale(1 0.55) translate(0 46)")
        + circle(66, 118, 16, "#FFFFFF", stroke_width=5)
        + path("M 134 104 L 150 136 L 118 136 Z", "#FFFFFF", stroke_width=5, transform="skewY(-25) translate(0 62)")
    )


@picture("mouth")
def _mouth():
    return (
        path("M 20 96 C 48 62 80 66 100 78 C 120 66 152 62 180 96 C 158 152 130 166 100 166 C 70 166 42 152 20 96 Z", "#FF5A6E")
        + path("M 40 98 Q 100 88 160 98 Q 140 140 100 142 Q 60 140 40 98 Z", "#7A2A3A")
        + path("M 44 98 Q 100 90 156 98 L 150 110 Q 100 104 50 110 Z", "#FFFFFF", stroke_width=4)
        + plain(ellipse(100, 130, 26, 10, "#FF8FA8"))
        + shine(64, 80, 12, 5, -15) + shine(120, 150, 16, 5)
    )


# Level 2.


@picture("mushroom")
def _mushroom():
    return (
        path("M 78 112 C 74 140 72 164 80 176 L 120 176 C 128 164 126 140 122 112 Z", "#FFF4DC")
        + plain(rect(84, 150, 32, 10, "#F0DFC0", rx=5))
        + path("M 22 116 C 22 60 60 30 100 30 C 140 30 178 60 178 116 C 140 126 60 126 22 116 Z", "#FF4A4A")
        + plain("".join(ellipse(x, y, rx, rx * 0.8, "#FFFFFF") for x, y, rx in ((60, 78, 11), (100, 56, 12), (142, 80, 10), (86, 100, 8), (122, 104, 7), (40, 104, 6))))
        + shine(64, 56, 14, 7, -30)
        + plain(rect(20, 176, 160, 8, "#9BE08F", rx=4))
    )


@picture("elephant")
def _elephant():
    return (
        ellipse(42, 96, 36, 46, "#A8B4CC")
        + ellipse(158, 96, 36, 46, "#A8B4CC")
        + plain(ellipse(44, 98, 22, 32, "#FFC2DA") + ellipse(156, 98, 22, 32, "#FFC2DA"))
        + circle(100, 90, 54, "#B8C4DA")
        + path("M 84 112 C 84 140 86 160 72 170 C 66 176 72 186 82 182 C 104 172 116 150 116 112 Z", "#B8C4DA")
        + line("M 90 134 L 108 132 M 88 150 L 104 152", 3.5)
        + eyes(100, 80, 44, 7)
        + blush(100, 100, 76, 7)
        + path("M 70 118 Q 64 132 56 134 M 130 118 Q 136 132 144 134", "none", stroke="#FFFFFF", stroke_width=7)
        + shine(80, 52, 12, 6, -25)
    )


@picture("umbrella")
def _umbrella():
    canopy = "M 18 104 C 22 58 58 30 100 30 C 142 30 178 58 182 104 C 172 96 158 96 146 104 C 136 96 116 96 100 104 C 84 96 64 96 54 104 C 42 96 28 96 18 104 Z"
    return (
        path("M 100 100 L 100 160 Q 100 182 80 182 Q 64 182 64 166", "none", stroke_width=13)
        + path("M 100 100 L 100 160 Q 100 182 80 182 Q 64 182 64 166", "none", stroke="#9B6CF0", stroke_width=5)
        + path(canopy, "#3FA9F5")
        + plain(path("M 100 32 C 84 50 78 76 78 100 C 88 96 96 98 100 104 C 104 98 112 96 122 100 C 122 76 116 50 100 32 Z", "#FFD23F"))
        + path(canopy, "none")
        + line("M 100 32 C 84 50 78 76 78 100 M 100 32 C 116 50 122 76 122 100", 4)
        + circle(100, 26, 6, "#9B6CF0", stroke_width=4)
        + shine(52, 66, 8, 16, 40)
    )


@picture("hedgehog")
def _hedgehog():
    spikes = "M 30 130 L 22 112 L 38 110 L 30 88 L 48 92 L 46 68 L 64 76 L 70 52 L 84 66 L 96 44 L 106 62 L 122 44 L 128 66 L 146 54 L 146 78 L 164 74 L 160 96 L 178 100 L 168 116 L 182 128 L 166 136 Z"
    return (
        path(spikes, "#8A5A34")
        + path("M 40 120 C 50 98 80 84 108 92 C 128 98 146 112 152 128 C 150 148 120 160 92 160 C 66 160 44 150 40 120 Z", "#C98A4B", stroke="none")
        + path("M 96 104 C 60 100 28 124 30 142 C 32 160 70 166 108 160 C 132 156 150 150 156 138", "#F4D9B8")
        + circle(30, 140, 8, INK)
        + eyes(66, 128, 30, 5.5)
        + blush(64, 144, 40, 5)
        + smile(60, 150, 14, 4)
        + line("M 80 164 L 80 176 M 128 160 L 130 174", 8)
        + shine(106, 70, 10, 5, -20)
        + line("M 124 30 Q 128 18 138 14", 5)
        + path("M 128 24 C 138 14 154 18 156 24 C 146 30 136 30 128 24 Z", "#5CCB5F", stroke_width=4)
        + circle(122, 50, 21, "#FF5A5A")
        + shine(112, 42, 5, 8, 20)
    )


@picture("bridge")
def _bridge():
    return (
        water(150)
        + path("M 14 92 L 186 92 L 186 170 L 160 170 C 160 126 136 110 100 110 C 64 110 40 126 40 170 L 14 170 Z", "#E8A06A")
        + plain("".join(rect(x, 120, 14, 8, "#C97A48", rx=2) for x in (20, 168)))
        + plain(rect(20, 140, 12, 8, "#C97A48", rx=2) + rect(168, 144, 12, 8, "#C97A48", rx=2))
        + rect(10, 80, 180, 14, "#B5774A", rx=4)
        + "".join(rect(x, 54, 8, 28, "#FFD23F", rx=3) for x in (24, 58, 92, 126, 160))
        + rect(16, 48, 168, 10, "#FFD23F", rx=4)
        + shine(70, 100, 16, 3)
    )


@picture("rabbit")
def _rabbit():
    return rabbit() + plain(ellipse(100, 178, 50, 6, INK, opacity="0.12"))


@picture("iron")
def _iron():
    return (
        line("M 150 138 Q 176 150 172 176 Q 168 190 186 192", 5)
        + path("M 20 150 C 30 104 70 84 120 84 L 170 84 L 170 150 Z", "#3FA9F5")
        + path("M 16 148 L 174 148 Q 178 162 164 164 L 26 164 Q 12 162 16 148 Z", "#D6DAE6")
        + path("M 70 84 C 70 50 86 40 110 40 L 160 40 Q 172 40 172 54 L 172 84 L 150 84 L 150 62 L 104 62 C 94 62 92 70 92 84 Z", "#8FD3FF")
        + circle(132, 118, 11, "#FFD23F", stroke_width=4)
        + shine(64, 118, 14, 6, -30)
    )


@picture("vase")
def _vase():
    body = "M 76 28 L 124 28 L 118 50 C 158 70 166 120 146 150 C 136 166 122 176 100 176 C 78 176 64 166 54 150 C 34 120 42 70 82 50 Z"
    return (
        plain(ellipse(100, 180, 50, 6, INK, opacity="0.15"))
        + path(body, "#9B6CF0")
        + plain(path("M 46 104 Q 100 124 154 104 L 156 120 Q 100 140 44 120 Z", "#FFD23F"))
        + plain(circle(76, 146, 7, "#FFC2DA") + circle(100, 152, 7, "#FFC2DA") + circle(124, 146, 7, "#FFC2DA"))
        + path(body, "none")
        + ellipse(100, 28, 28, 7, "#7043C9", stroke_width=5)
        + shine(70, 84, 7, 20, 20)
    )


# Bonus Level 2: clothes.


@picture("skirt")
def _skirt():
    body = "M 62 52 L 138 52 L 178 166 Q 100 184 22 166 Z"
    return (
        path(body, "#FF6FA8")
        + plain(path("M 84 60 L 70 172 L 88 174 L 96 60 Z", "#FFC2DA", opacity="0.7") + path("M 120 60 L 146 170 L 130 172 L 112 60 Z", "#FFC2DA", opacity="0.7"))
        + line("M 100 60 L 100 176 M 74 60 L 52 170 M 126 60 L 148 170", 3.5)
        + path(body, "none")
        + rect(58, 34, 84, 22, "#9B6CF0", rx=6)
        + plain("".join(circle(x, 150, 6, "#FFFFFF") for x in (48, 80, 112, 144)))
        + shine(80, 90, 5, 14, 15)
    )


@picture("ribbon-bow")
def _ribbon_bow():
    return (
        path("M 90 112 L 66 176 L 82 170 L 92 182 L 104 120 Z", "#E0407F")
        + path("M 110 112 L 134 176 L 118 170 L 108 182 L 96 120 Z", "#E0407F")
        + path("M 96 96 C 60 50 18 56 20 96 C 22 136 62 140 96 106 Z", "#FF6FA8")
        + path("M 104 96 C 140 50 182 56 180 96 C 178 136 138 140 104 106 Z", "#FF6FA8")
        + line("M 80 92 C 60 76 40 82 40 96 M 120 92 C 140 76 160 82 160 96", 4.5, "#E0407F")
        + rect(86, 84, 28, 32, "#FF9FC0", rx=10)
        + shine(48, 80, 10, 6, -30) + shine(150, 80, 10, 6, 30)
    )


@picture("glasses")
def _glasses():
    lens = lambda x: circle(x, 104, 36, "#DFF3FF") + shine(x - 14, 90, 8, 14, 30)
    return (
        line("M 24 96 L 10 88", 9)
        + line("M 176 96 L 190 88", 9)
        + lens(62) + lens(138)
        + circle(62, 104, 36, "none", stroke="#FF5A5A", stroke_width=10)
        + circle(138, 104, 36, "none", stroke="#FF5A5A", stroke_width=10)
        + circle(62, 104, 41, "none", stroke_width=3) + circle(138, 104, 41, "none", stroke_width=3)
        + path("M 90 96 Q 100 84 110 96", "none", stroke_width=10)
        + path("M 90 96 Q 100 84 110 96", "none", stroke="#FF5A5A", stroke_width=4)
    )


# Level 3.


@picture("giraffe")
def _giraffe():
    spots = "".join(
        ellipse(x, y, r, r * 0.8, "#C97A2A", stroke="none")
        for x, y, r in ((96, 96, 6), (108, 120, 7), (94, 140, 6), (110, 160, 6), (60, 172, 8), (134, 180, 7), (88, 182, 6))
    )
    return (
        path("M 86 80 L 84 168 C 60 170 40 178 36 200 L 168 200 C 164 176 140 168 118 166 L 116 80 Z", "#FFD23F")
        + plain(spots)
        + path("M 86 80 L 84 168 C 60 170 40 178 36 200 L 168 200 C 164 176 140 168 118 166 L 116 80 Z", "none")
        + line("M 86 30 L 84 14 M 112 30 L 116 14", 6)
        + circle(84, 14, 6, "#C97A2A") + circle(116, 14, 6, "#C97A2A")
        + ellipse(62, 42, 16, 8, "#FFD23F", transform="rotate(-20 62 42)")
        + ellipse(138, 42, 16, 8, "#FFD23F", transform="rotate(20 138 42)")
        + path("M 72 50 C 70 26 130 26 128 50 C 132 70 124 82 100 86 C 76 82 68 70 72 50 Z", "#FFD23F")
        + ellipse(100, 72, 22, 14, "#F4B860")
        + plain(circle(92, 72, 3, INK) + circle(108, 72, 3, INK))
        + eyes(100, 50, 28, 5.5)
    )


@picture("doll")
def _doll():
    # A toy: the stiff arms and legs, the round joints and the big bow of a doll.
    return (
        line("M 88 160 L 86 180 M 112 160 L 114 180", 13)
        + line("M 88 160 L 86 180 M 112 160 L 114 180", 6, RU_SKIN)
        + ellipse(84, 184, 11, 7, "#FF4A4A", stroke_width=4) + ellipse(116, 184, 11, 7, "#FF4A4A", stroke_width=4)
        + path("M 60 166 L 78 108 L 122 108 L 140 166 Q 100 176 60 166 Z", "#FF6FA8")
        + plain("".join(circle(x, y, 5, "#FFFFFF") for x, y in ((86, 136), (110, 128), (100, 156), (74, 156), (126, 154))))
        + path("M 60 166 L 78 108 L 122 108 L 140 166 Q 100 176 60 166 Z", "none")
        + line("M 78 116 L 58 146 M 122 116 L 142 146", 13)
        + line("M 78 116 L 58 146 M 122 116 L 142 146", 6, RU_SKIN)
        + circle(56, 150, 7, RU_SKIN, stroke_width=4) + circle(144, 150, 7, RU_SKIN, stroke_width=4)
        + circle(44, 84, 14, "#FFD23F") + circle(156, 84, 14, "#FFD23F")
        + circle(100, 70, 42, "#FFD23F")
        + circle(100, 78, 32, RU_SKIN)
        + path("M 68 76 C 64 44 136 44 132 76 C 122 64 112 60 100 66 C 88 60 78 64 68 76 Z", "#FFD23F", stroke_width=5)
        + eyes(100, 82, 28, 6)
        + blush(100, 96, 42, 5)
        + smile(100, 98, 12, 4)
        + path("M 100 38 C 84 20 62 24 66 38 C 70 50 88 46 100 40 C 112 46 130 50 134 38 C 138 24 116 20 100 38 Z", "#3FA9F5", stroke_width=5)
        + circle(100, 39, 7, "#8FD3FF", stroke_width=4)
    )


@picture("squirrel")
def _squirrel():
    return (
        path("M 120 168 C 176 168 190 120 170 80 C 156 52 170 30 150 20 C 122 8 100 40 118 62 C 136 84 140 110 112 130 Z", "#E07A2A")
        + plain(path("M 150 34 C 138 34 128 48 138 62 C 150 80 154 108 140 130", "none", stroke="#FFB366", stroke_width=8))
        + ellipse(84, 138, 36, 40, "#FF9F1C")
        + plain(ellipse(80, 146, 20, 26, "#FFE0B8"))
        + circle(78, 84, 32, "#FF9F1C")
        + path("M 54 64 L 52 34 L 70 56 Z M 96 58 L 104 30 L 110 62 Z", "#FF9F1C", stroke_width=5)
        + ellipse(64, 98, 14, 10, "#FFE0B8", stroke="none")
        + eyes(78, 80, 26, 5.5)
        + nose(72, 96, 8)
        + ellipse(92, 132, 12, 10, "#C98A4B", stroke_width=4)
        + path("M 84 124 Q 92 114 100 124", "none", stroke_width=4)
        + line("M 66 176 L 60 182 M 100 176 L 108 182", 8)
    )


@picture("watermelon")
def _watermelon():
    seeds = "".join(
        rotated(a, x, y, ellipse(x, y, 3.5, 6, INK, stroke="none"))
        for x, y, a in ((62, 104, -30), (86, 118, -15), (114, 118, 15), (138, 104, 30), (100, 96, 0), (74, 86, -20), (126, 86, 20))
    )
    return (
        path("M 16 64 C 16 140 60 176 100 176 C 140 176 184 140 184 64 Z", "#3FA55A")
        + path("M 28 64 C 30 130 66 162 100 162 C 134 162 170 130 172 64 Z", "#DFF7D0", stroke="none")
        + path("M 36 64 C 40 120 70 150 100 150 C 130 150 160 120 164 64 Z", "#FF5A6E")
        + plain(seeds)
        + line("M 16 64 L 184 64", 6)
        + shine(60, 80, 14, 6, 30)
    )


@picture("candle")
def _candle():
    return (
        ellipse(100, 170, 62, 14, "#FFD23F")
        + rect(72, 70, 56, 100, "#FF9FC0", rx=8)
        + plain(rect(82, 80, 10, 76, "#FFFFFF", opacity="0.5", rx=5))
        + path("M 128 80 Q 136 96 128 104", "#FF9FC0", stroke_width=5)
        + line("M 100 70 L 100 56", 5)
        + path("M 100 14 C 116 32 118 48 100 56 C 82 48 84 32 100 14 Z", "#FF9F1C")
        + plain(path("M 100 30 C 108 40 108 48 100 52 C 92 48 92 40 100 30 Z", "#FFE88A"))
        + ellipse(100, 70, 28, 6, "#FFC2DA", stroke_width=5)
    )


# Bonus Level 3: food.


@picture("onion")
def _onion():
    bulb = "M 100 40 C 96 70 40 84 40 130 C 40 164 70 180 100 180 C 130 180 160 164 160 130 C 160 84 104 70 100 40 Z"
    return (
        path("M 94 50 C 86 30 78 18 70 10 M 104 48 C 110 30 122 18 134 12", "none", stroke_width=11)
        + path("M 94 50 C 86 30 78 18 70 10 M 104 48 C 110 30 122 18 134 12", "none", stroke="#5CCB5F", stroke_width=5)
        + path(bulb, "#F2C46B")
        + line("M 100 60 C 72 90 70 150 90 176 M 100 60 C 128 90 130 150 110 176", 3.5, "#C98A3B")
        + path(bulb, "none")
        + line("M 88 180 L 84 190 M 100 180 L 100 192 M 112 180 L 116 190", 4)
        + shine(66, 126, 8, 20, 10)
    )


@picture("pear")
def _pear():
    body = "M 100 36 C 122 36 128 60 132 80 C 136 100 164 112 164 144 C 164 170 134 184 100 184 C 66 184 36 170 36 144 C 36 112 64 100 68 80 C 72 60 78 36 100 36 Z"
    return (
        line("M 100 40 Q 102 22 112 14", 7)
        + path("M 108 28 C 120 10 148 12 154 22 C 140 36 120 36 108 28 Z", "#5CCB5F")
        + path(body, "#C8E05A")
        + plain(ellipse(132, 150, 18, 22, "#FFB85A", opacity="0.5"))
        + path(body, "none")
        + shine(70, 132, 8, 22, 10)
    )


@picture("cucumber")
def _cucumber():
    bumps = "".join(circle(x, y, 3, "#2E7A3A", stroke="none") for x, y in ((60, 130), (84, 112), (108, 94), (132, 78), (74, 146), (100, 128), (124, 110), (146, 96), (150, 66)))
    return (
        rotated(-35, 100, 104, ellipse(100, 104, 84, 30, "#4CB85A"))
        + plain(bumps)
        + rotated(-35, 100, 104, shine(100, 90, 50, 6))
        + path("M 164 48 C 172 38 180 36 186 40", "none", stroke_width=6)
        + plain(ellipse(36, 150, 8, 10, "#A8E090", transform="rotate(-35 36 150)"))
    )


# Bonus Level 4: at home.


@picture("basin")
def _basin():
    return (
        plain(ellipse(100, 172, 80, 10, INK, opacity="0.15"))
        + path("M 18 92 L 182 92 L 156 160 Q 100 176 44 160 Z", "#B8C6DA")
        + plain(path("M 30 104 L 170 104 L 164 120 Q 100 130 36 120 Z", "#D6DAE6"))
        + ellipse(100, 92, 84, 22, "#D6DAE6")
        + ellipse(100, 94, 70, 14, "#8FD3FF")
        + plain(path("M 72 90 q 10 -6 20 0 t 20 0", "none", stroke="#FFFFFF", stroke_width=4))
        + path("M 14 84 Q 6 92 16 100", "none", stroke_width=8)
        + path("M 186 84 Q 194 92 184 100", "none", stroke_width=8)
        + shine(52, 130, 8, 14, -20)
    )


@picture("knife")
def _knife():
    return rotated(
        -40,
        100,
        100,
        rect(88, 118, 24, 70, "#FF9F1C", rx=10)
        + plain(circle(100, 138, 4, "#FFFFFF") + circle(100, 164, 4, "#FFFFFF"))
        + path("M 88 120 L 88 36 Q 88 20 102 22 Q 116 26 112 64 L 110 120 Z", "#D6DAE6")
        + shine(98, 60, 3, 24),
    )


@picture("shower")
def _shower():
    drops = "".join(
        path(f"M {x} {y} q 5 8 0 12 q -5 -4 0 -12 Z", "#3FA9F5", stroke_width=3)
        for x, y in ((62, 112), (84, 124), (106, 118), (128, 128), (150, 114), (70, 146), (96, 154), (120, 150), (144, 150), (82, 176), (110, 180), (136, 176))
    )
    return (
        path("M 30 190 L 30 40 Q 30 20 50 20 L 92 20 Q 110 20 110 38 L 110 50", "none", stroke_width=14)
        + path("M 30 190 L 30 40 Q 30 20 50 20 L 92 20 Q 110 20 110 38 L 110 50", "none", stroke="#D6DAE6", stroke_width=6)
        + path("M 70 92 C 70 64 86 52 110 52 C 134 52 150 64 150 92 Z", "#B8BCC8")
        + ellipse(110, 92, 42, 8, "#D6DAE6", stroke_width=5)
        + plain("".join(circle(x, 92, 2.5, INK) for x in (86, 98, 110, 122, 134)))
        + drops
        + shine(92, 68, 8, 4, -20)
    )


@picture("hairdryer")
def _hairdryer():
    return (
        line("M 78 170 Q 74 190 100 192", 5)
        + path("M 72 104 L 100 104 L 92 176 Q 82 182 70 176 Z", "#9B6CF0")
        + path("M 40 74 C 40 44 70 30 100 36 L 160 50 L 160 100 L 100 112 C 70 118 40 104 40 74 Z", "#FF6FA8")
        + ellipse(160, 75, 14, 26, "#FFC2DA")
        + plain(ellipse(160, 75, 7, 16, "#2A2F4F", opacity="0.5"))
        + circle(76, 74, 20, "#FFC2DA", stroke_width=5)
        + plain(circle(76, 74, 8, "#FF6FA8"))
        + rect(80, 126, 14, 18, "#FFD23F", rx=4, stroke_width=4)
        + line("M 180 60 L 194 56 M 182 76 L 196 76 M 180 92 L 194 96", 4, "#B8C6DA")
        + shine(60, 56, 10, 5, -25)
    )


@picture("armchair")
def _armchair():
    return (
        rect(50, 30, 100, 100, "#FF9F1C", rx=26)
        + plain(rect(64, 44, 10, 56, "#FFD08A", rx=5))
        + rect(44, 104, 112, 44, "#FFB24D", rx=14)
        + rect(18, 78, 40, 90, "#FF9F1C", rx=18)
        + rect(142, 78, 40, 90, "#FF9F1C", rx=18)
        + rect(30, 160, 140, 14, "#E07800", rx=6)
        + line("M 44 176 L 40 192 M 156 176 L 160 192", 9)
        + shine(30, 96, 5, 10)
    )

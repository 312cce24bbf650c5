#!/usr/bin/env python3
"""Writes the two scenes that are the same block over and over: the main menu
(21 mode buttons on two panels) and the level selection (20 level buttons).

Usage: tools/make-scenes.py [DATA_DIR]     (default: the data folder beside tools/)
       tools/make-scenes.py --check [DATA_DIR]   exit 1 if a written file differs

Standard library only. The output is committed: a fresh clone plays without
running this. The title, level template and results scenes are written by hand.
"""
import os
import sys

CANVAS = (1280, 720)
INDIGO = (0.165, 0.184, 0.31, 1)  # the outline colour of every picture
WHITE = (1, 1, 1, 1)

MODES_STAGES = [  # (stage switch, label, picture, mode operation stem, column x)
    ("Level1", "Level 1", "stages/level1.png", "Level1", 290),
    ("Level2", "Level 2", "stages/level2.png", "Level2", 580),
    ("Level3", "Level 3", "stages/level3.png", "Level3", 870),
]
BONUS_STAGES = [
    ("Bonus1", "Bonus 1", "stages/bonus1.png", "BLevel1", 190),
    ("Bonus2", "Bonus 2", "stages/bonus2.png", "BLevel2", 470),
    ("Bonus3", "Bonus 3", "stages/bonus3.png", "BLevel3", 750),
    ("Bonus4", "Bonus 4", "stages/bonus4.png", "BLevel4", 1030),
]
DIFFICULTIES = [  # (switch and operation suffix, button picture, row y)
    ("Easy", "mode-easy.png", 370),
    ("Normal", "mode-normal.png", 482),
    ("Hard", "mode-hard.png", 594),
]
MODE_BUTTON = (240, 104)  # the mode pictures are 460 x 200

# The level grid: 5 columns, 4 rows; PanelResize makes the cells a quarter of the
# grid's height less 5 pixels, and the renderer centres the rows across its width.
GRID_CENTRE = (640, 440)
GRID_SIZE = (1000, 540)
GRID_COLUMNS = 5
GRID_SPACING = (44, 6)
GRID_CELL = GRID_SIZE[1] * 0.25 - 5
ROW_FACES = ["level-green.png", "level-blue.png", "level-orange.png", "level-pink.png"]


class Path(str):
    """An object path: written without quotes."""


def value(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, Path):
        return str(v)
    if isinstance(v, str):
        return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'
    if isinstance(v, float):
        return ("%.3f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d" % v
    if isinstance(v, int):
        return str(v)
    if isinstance(v, tuple):
        return ", ".join(value(x) for x in v)
    if isinstance(v, list):
        return "[" + ", ".join(value(x) for x in v) + "]"
    raise TypeError(v)


class Scene:
    def __init__(self, header):
        self.lines = ["# " + line if line else "#" for line in header]
        self.binds = []

    def comment(self, *text):
        self.lines.append("")
        self.lines.extend("# " + t for t in text)

    def obj(self, path, position=None, shown=None, name=None, components=()):
        if "/" not in path and self.lines and self.lines[-1] and not self.lines[-1].startswith("#"):
            self.lines.append("")
        self.lines.append("object " + path)
        if name is not None:
            self.lines.append("  name = " + value(name))
        if shown is not None:
            self.lines.append("  shown = " + value(shown))
        if position is not None:
            self.lines.append("  position = " + value(position))
        for cls, fields in components:
            self.lines.append("  component " + cls)
            for key, v in fields:
                line = "    %s = %s" % (key, value(v))
                if isinstance(v, list) and len(line) > 96:
                    # A long list one item a line, as a person would write it.
                    line = "    %s = [\n%s\n    ]" % (
                        key, "\n".join("      %s," % value(x) for x in v))
                self.lines.append(line)

    def bind(self, button, target):
        self.binds.append("bind %s -> %s" % (button, target))

    def text(self):
        return "\n".join(self.lines + [""] + self.binds) + "\n"


def rect(w, h):
    return ("LayoutRect", [("size", (w, h))])


def picture(image, catches=None):
    fields = [("image", "pictures/" + image)]
    if catches is not None:
        fields.append(("catchesTouches", catches))
    return ("Picture", fields)


def label(text, size, color=INDIGO):
    return ("Text", [("text", text), ("fontSize", size), ("color", color)])


def background(scene, image):
    scene.obj("Background", (640, 360),
              components=[rect(*CANVAS), picture("backgrounds/" + image, False)])


def quit_dialog(scene):
    """The dialog the back key opens, laid out hidden; the same on every scene."""
    scene.comment("The quit dialog, laid out hidden: see-through, letting touches pass, its",
                  "buttons refusing input. Shown, its shade keeps taps off what lies below.")
    scene.obj("Quit", (640, 360), components=[
        ("PanelGroup", [("opacity", 0.0), ("catchesTouches", False)])])
    # A letter tile stretched far past the canvas: only its plain middle is seen.
    scene.obj("Quit/Shade", (640, 360), components=[
        rect(2400, 1500),
        ("Picture", [("image", "pictures/letters/tile.png"), ("tint", (0.1, 0.1, 0.2, 0.6))])])
    scene.obj("Quit/Card", (640, 320), components=[rect(640, 384), picture("panel-quit.png")])
    scene.obj("Quit/Question", (640, 252), components=[label("Stop playing?", 46)])
    # Above y 450 the buttons stay clear of a level's choice letters.
    for name, x, image, text in [("Yes", 500, "button-pink.png", "Yes"),
                                 ("No", 780, "button-green.png", "No")]:
        scene.obj("Quit/" + name, (x, 360), components=[
            rect(240, 100), ("Button", [("interactable", False)]),
            picture("buttons/" + image)])
        scene.obj("Quit/%s/Label" % name, (x, 353), components=[label(text, 42, WHITE)])
    scene.obj("Exit", components=[("ExitScript", [
        ("canvas", Path("Quit")), ("YesButton", Path("Quit/Yes")),
        ("NoButton", Path("Quit/No"))])])
    scene.bind("Quit/Yes", "Exit.Yes")
    scene.bind("Quit/No", "Exit.No")


HEADER = ["Generated by tools/make-scenes.py from its layout tables: change the script",
          "and run it again (python3 tools/make-scenes.py), or edit here by hand and",
          "carry the change into the script."]


def music(scene):
    scene.comment("The music: the intro once, then the loop (Music starts it when the intro ends).")
    scene.obj("Music", components=[
        ("Music", [("MainMusicLoop", [Path("Music/Intro"), Path("Music/Loop")])])])
    scene.obj("Music/Intro", components=[
        ("AudioPlayer", [("clip", "music/intro.ogg"), ("playOnStart", True)])])
    scene.obj("Music/Loop", components=[("AudioPlayer", [("clip", "music/loop.ogg")])])


def menu_panel(scene, path):
    """A panel that the manager opens and closes; touches reach it only while "Open"."""
    scene.obj(path, (640, 400), components=[
        ("PanelGroup", [("interactable", False), ("catchesTouches", False)]),
        ("Animator", [
            ("parameters", ["isOpen"]),
            ("states", ["Closed", "Opening:0.35", "Open", "Closing:0.25"]),
            ("transitions", ["Closed -> Opening if isOpen", "Opening -> Open",
                             "Open -> Closing if !isOpen", "Closing -> Closed"])]),
        ("MenuScript", [])])


def mode_column(scene, panel, stage):
    switch, title, image, stem, x = stage
    scene.obj("%s/%sPicture" % (panel, stem), (x, 205),
              components=[rect(200, 150), picture(image, False)])
    scene.obj("%s/%sTitle" % (panel, stem), (x, 300), components=[label(title, 32)])
    for difficulty, face, y in DIFFICULTIES:
        button = "%s/%s%s" % (panel, stem, difficulty)
        scene.obj(button, (x, y), components=[
            rect(*MODE_BUTTON), ("Button", [("interactable", False)]),
            picture("buttons/" + face), ("MenuButtonScript", []),
            ("UnlockMenuScript", [(switch, True), (difficulty, True),
                                  ("LockedImage", Path(button + "/Lock")),
                                  ("theButton", Path(button))])])
        scene.obj(button + "/Label", (x - 14, y - 14), components=[label(difficulty, 34)])
        scene.obj(button + "/Lock", (x + 84, y - 12),
                  components=[rect(64, 64), picture("lock.png")])
        scene.bind(button, "Flow.%s%s" % (stem, difficulty))


def main_menu():
    s = Scene(["The main menu: a panel of the regular stages and one of the bonus stages, each",
               "stage a column of Easy, Normal and Hard buttons (locked until their unlock",
               "counter opens them), the music and its mute button, and the quit dialog.",
               "Canvas 1280 x 720."] + [""] + HEADER)
    s.obj("Flow", components=[("LevelControl", [])])
    s.comment("Drawn first, so that everything else lies over it.")
    background(s, "menu.png")
    s.obj("Logo", (640, 62), components=[rect(288, 120), picture("logo.png", False)])
    music(s)
    s.obj("Manager", components=[("MenuManagerScript", [("currentMenu", Path("Modes"))])])

    s.comment("The regular stages. The present on the right opens the bonus panel.")
    menu_panel(s, "Modes")
    for stage in MODES_STAGES:
        mode_column(s, "Modes", stage)
    s.obj("Modes/ToBonus", (1140, 430), components=[
        rect(200, 150), ("Button", []), picture("stages/bonus.png"), ("MenuButtonScript", [])])
    s.obj("Modes/ToBonus/Label", (1140, 535), components=[label("Bonus", 36)])
    s.bind("Modes/ToBonus", "Manager.ShowMenu(Bonus)")

    s.comment("The bonus stages, laid out closed. The arrow at the top left goes back.")
    menu_panel(s, "Bonus")
    for stage in BONUS_STAGES:
        mode_column(s, "Bonus", stage)
    s.obj("Bonus/Back", (66, 66), components=[
        rect(110, 110), ("Button", []), picture("buttons/icon-back.png"),
        ("MenuButtonScript", [])])
    s.bind("Bonus/Back", "Manager.ShowMenu(Modes)")

    s.comment("The label says what the next tap does; the picture shows the sound as it is.")
    s.obj("Mute", (1196, 66), components=[
        rect(110, 110), ("Button", []), picture("buttons/icon-unmute.png"),
        ("MuteScript", [("muteText", Path("Mute/Label")),
                        ("imageMute", "pictures/buttons/icon-mute.png"),
                        ("imageUnmute", "pictures/buttons/icon-unmute.png"),
                        ("Image", Path("Mute"))])])
    s.obj("Mute/Label", (1196, 138), components=[label("Mute", 26)])
    s.bind("Mute", "Mute.Mute")
    s.comment("Once the panels have read the save, the label shows the saved setting.")
    s.obj("Opening", components=[("StartTrigger", [])])
    s.bind("Opening", "Mute.start")
    quit_dialog(s)
    return s.text()


def level_selection():
    s = Scene(["The level selection of the active mode: 20 level buttons in a grid, each with",
               "its number, a lock and three stars, under the picture of the stage; the",
               "arrow goes back to the main menu (saving on the way), and the quit dialog.",
               "Canvas 1280 x 720."] + [""] + HEADER)
    s.obj("Flow", components=[("LevelControl", [])])
    background(s, "menu.png")
    s.obj("Back", (74, 74), components=[
        rect(120, 120), ("Button", []), picture("buttons/icon-back.png")])
    s.bind("Back", "Flow.MainMenu")

    s.comment("The stage pictures, laid out hidden. Every button names these same four: each",
              "hides them all and shows its stage's one, so the buttons agree.")
    pictures = [("Image0", "stages/bonus.png"), ("Image1", "stages/level1.png"),
                ("Image2", "stages/level2.png"), ("Image3", "stages/level3.png")]
    s.obj("Stage", (640, 86))
    for name, image in pictures:
        s.obj("Stage/" + name, (640, 86), shown=False,
              components=[rect(200, 150), picture(image, False)])

    s.comment("The grid: PanelResize sizes the cells from its height, GridLayout places the",
              "shown buttons (a stage of 10 levels hides the last 10). The positions below",
              "are where the grid puts all 20.")
    cell = GRID_CELL
    s.obj("Grid", GRID_CENTRE, components=[
        rect(*GRID_SIZE),
        ("GridLayout", [("cellSize", (cell, cell)), ("spacing", GRID_SPACING),
                        ("columns", GRID_COLUMNS)]),
        ("PanelResize", [])])
    step = (cell + GRID_SPACING[0], cell + GRID_SPACING[1])
    left = GRID_CENTRE[0] - (GRID_COLUMNS * step[0] - GRID_SPACING[0]) / 2
    top = GRID_CENTRE[1] - GRID_SIZE[1] / 2
    for level in range(1, 21):
        col, row = (level - 1) % GRID_COLUMNS, (level - 1) // GRID_COLUMNS
        x = left + col * step[0] + cell / 2
        y = top + row * step[1] + cell / 2
        b = "Grid/Level%d" % level
        fields = [("Level", level), ("LockedImage", Path(b + "/Lock"))]
        fields += [("Star%d" % k, Path("%s/Star%d" % (b, k))) for k in (1, 2, 3)]
        fields += [(name, Path("Stage/" + name)) for name, _ in pictures]
        s.obj(b, (x, y), components=[
            rect(cell, cell), ("Button", []), picture("buttons/" + ROW_FACES[row]),
            ("LevelButtonScript", fields)])
        s.obj(b + "/Number", (x, y - 14), components=[label(str(level), 64)])
        # A badge in the corner: the number stays readable, and an open level has no lock.
        s.obj(b + "/Lock", (x + 38, y + 34), components=[rect(60, 60), picture("lock.png")])
        for k, dx, dy in [(1, -36, 40), (2, 0, 44), (3, 36, 40)]:
            s.obj("%s/Star%d" % (b, k), (x + dx, y + dy), shown=False,
                  components=[rect(36, 36), picture("star.png", False)])
        s.bind(b, "%s.Replay" % b)
    quit_dialog(s)
    return s.text()


SCENES = {"MainMenuScene": main_menu, "LevelSelectionScene": level_selection}


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    data = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                              "data")
    stale = []
    for name, make in SCENES.items():
        path = os.path.join(data, "scenes", name + ".scene")
        text = make()
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    for path in stale:
        print("%s differs from what tools/make-scenes.py writes" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

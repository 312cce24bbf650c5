#!/usr/bin/env python3
"""Checks data/words.txt: the 130 level scenes once each, well-formed words, ordered gold times.

Usage: tools/check-words.py [PATH] [--voices DIR] [--pictures DIR]
       tools/check-words.py --language CODE [--voices DIR] [--pictures DIR]
With --language, the word list of the pack data/languages/CODE/ is checked: its words in
the letters of its alphabet.txt, each picture=NAME's picture and clip (named by the
picture), and each bonus level's word as long as English's of the same scene.
Standard library only. Exits 0 when the file is good, 1 with one message per problem.
"""
import math
import os
import re
import sys

# The level scenes by stage, with the word lengths each stage allows.
STAGES = [
    ("A", 20, (3, 3)),
    ("B", 20, (4, 4)),
    ("C", 20, (5, 5)),
    ("BL1S", 10, (3, 6)),
    ("BL2S", 20, (3, 6)),
    ("BL3S", 20, (3, 6)),
    ("BL4S", 20, (3, 6)),
]
GOLD_NAMES = ["E3", "E2", "E1", "N3", "N2", "N1", "H3", "H2", "H1"]
# The hint blinks after HINT_AFTER seconds without a found letter; HINT_BLINKS x duration
# is the time to see it blink and tap (two and a half blinks).
HINT_AFTER = 30
HINT_BLINKS = 5
NUMBER = re.compile(r"^[0-9]+(\.[0-9]+)?$")


def expected_scenes():
    scenes = {}
    for prefix, count, lengths in STAGES:
        for i in range(1, count + 1):
            scenes[prefix + str(i)] = lengths
    return scenes


def read_alphabet(path):
    """The small letters of a pack's alphabet.txt, longest first (as the game splits)."""
    letters = []
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if fields and fields[0] != "look-alike":
                letters.append(fields[0])
    return sorted(letters, key=len, reverse=True)


def split(word, letters):
    """The word's letters, or None when something in it is no letter of the alphabet."""
    out, at = [], 0
    while at < len(word):
        for letter in letters:
            if word.startswith(letter, at):
                out.append(letter)
                at += len(letter)
                break
        else:
            return None
    return out


def english_lengths(path):
    lengths = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2 and not fields[0].startswith("#"):
                lengths[fields[0]] = len(fields[1])
    return lengths


def check(path, voice_dir=None, picture_dir=None, alphabet=None, english=None):
    errors = []
    scenes = expected_scenes()
    if english:
        # A pack's bonus words are as long as English's of the same scene.
        for scene, length in english.items():
            if scene in scenes and scenes[scene][0] != scenes[scene][1]:
                scenes[scene] = (length, length)
    seen = {}
    words = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        return ["cannot read %s: %s" % (path, e.strerror)], 0

    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = "%s:%d" % (path, number)
        fields = line.split()
        if len(fields) < 11:
            errors.append("%s: expected SCENE WORD and nine gold times, found %d fields" % (where, len(fields)))
            continue
        scene, word, golds, options = fields[0], fields[1], fields[2:11], fields[11:]

        if scene not in scenes:
            errors.append("%s: unknown level scene %r (A1-A20, B1-B20, C1-C20, BL1S1-BL1S10, BL2S1-BL4S20)" % (where, scene))
        elif scene in seen:
            errors.append("%s: scene %s is already on line %d" % (where, scene, seen[scene]))
        else:
            seen[scene] = number

        picture_name = word
        for option in options:
            if option.startswith("picture="):
                picture_name = option[len("picture="):]
        letters = split(word, alphabet) if alphabet else (list(word) if re.fullmatch(r"[a-z]+", word) else None)
        if letters is None:
            errors.append("%s: word %r must be lower-case letters %s only"
                          % (where, word, "of the alphabet" if alphabet else "a-z"))
        elif scene in scenes:
            low, high = scenes[scene]
            if not low <= len(letters) <= high:
                want = str(low) if low == high else "%d to %d" % (low, high)
                errors.append("%s: word %r has %d letters, scene %s needs %s" % (where, word, len(letters), scene, want))
        if word in words:
            errors.append("%s: word %r is already used on line %d" % (where, word, words[word]))
        else:
            words[word] = number
        named = re.fullmatch(r"[a-z0-9-]+", picture_name)
        if not named:
            errors.append("%s: picture %r must be named in a-z, 0-9 and '-' (picture=NAME)" % (where, picture_name))
        if voice_dir and named:
            clip = os.path.join(voice_dir, "words", picture_name + ".ogg")
            if not os.path.isfile(clip):
                errors.append("%s: no voice clip %s (run tools/make-voices.sh)" % (where, clip))
        if picture_dir and named:
            picture = os.path.join(picture_dir, "words", picture_name + ".png")
            if not os.path.isfile(picture):
                errors.append("%s: no picture %s (draw it in tools/make-word-art.py, run tools/make-pictures.sh)" % (where, picture))

        values = []
        for name, text in zip(GOLD_NAMES, golds):
            if not NUMBER.match(text) or not (0 < float(text) < 1000) or not math.isfinite(float(text)):
                errors.append("%s: gold time %s = %r must be a number of seconds above 0 and below 1000" % (where, name, text))
                values = None
                break
            values.append(float(text))
        if values:
            for d in range(3):
                three, two, one = values[3 * d : 3 * d + 3]
                if not three <= two <= one:
                    names = GOLD_NAMES[3 * d : 3 * d + 3]
                    errors.append("%s: gold times must be ordered %s <= %s <= %s, found %g %g %g"
                                  % (where, names[0], names[1], names[2], three, two, one))

        given = set()
        duration = 2.0
        for option in options:
            key, eq, value = option.partition("=")
            if not eq:
                errors.append("%s: option %r must be time=N, duration=X or picture=NAME" % (where, option))
            elif key in given:
                errors.append("%s: option %s is given twice" % (where, key))
            elif key == "time":
                if not re.fullmatch(r"[0-9]+", value) or not 0 <= int(value) <= 60:
                    errors.append("%s: time=%s must be whole seconds from 0 to 60" % (where, value))
            elif key == "duration":
                if not NUMBER.match(value) or not 0 < float(value) <= 60:
                    errors.append("%s: duration=%s must be seconds above 0, at most 60" % (where, value))
            elif key == "picture" and alphabet is not None:
                pass
            else:
                errors.append("%s: unknown option %r (time=N or duration=X)" % (where, key))
            given.add(key)
            if key == "duration" and NUMBER.match(value):
                duration = float(value)
        if values:
            # A child who waited for the hint on one letter still earns a star.
            for d in range(3):
                two, one = values[3 * d + 1], values[3 * d + 2]
                if one < two + HINT_AFTER + HINT_BLINKS * duration:
                    names = GOLD_NAMES[3 * d + 1 : 3 * d + 3]
                    errors.append("%s: %s = %g must be at least %s + %g + %g x duration = %g, so that a child who needed the hint still earns a star"
                                  % (where, names[1], one, names[0], HINT_AFTER, HINT_BLINKS, two + HINT_AFTER + HINT_BLINKS * duration))

    missing = [s for s in scenes if s not in seen]
    if missing:
        errors.append("%s: missing level scenes: %s" % (path, " ".join(missing)))
    return errors, len(seen)


def main(argv):
    args = argv[1:]
    voice_dir = None
    if "--voices" in args:
        i = args.index("--voices")
        if i + 1 >= len(args):
            print("check-words: --voices needs a folder", file=sys.stderr)
            return 2
        voice_dir = args[i + 1]
        del args[i : i + 2]
    picture_dir = None
    if "--pictures" in args:
        i = args.index("--pictures")
        if i + 1 >= len(args):
            print("check-words: --pictures needs a folder", file=sys.stderr)
            return 2
        picture_dir = args[i + 1]
        del args[i : i + 2]
    language = None
    if "--language" in args:
        i = args.index("--language")
        if i + 1 >= len(args) or not re.fullmatch(r"[a-z]{2,3}(-[A-Za-z0-9]+)*", args[i + 1]):
            print("check-words: --language needs a language code", file=sys.stderr)
            return 2
        language = args[i + 1]
        del args[i : i + 2]
    if len(args) > 1 or (language and args):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    alphabet = english = None
    if language:
        pack = os.path.join(data, "languages", language)
        path = os.path.join(pack, "words.txt")
        try:
            alphabet = read_alphabet(os.path.join(pack, "alphabet.txt"))
            english = english_lengths(os.path.join(data, "words.txt"))
        except OSError as e:
            print("check-words: %s: %s" % (e.filename, e.strerror), file=sys.stderr)
            return 1
    else:
        path = args[0] if args else os.path.join(data, "words.txt")
    path = os.path.normpath(path)
    errors, count = check(path, voice_dir, picture_dir, alphabet, english)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print("check-words: %d problem(s) in %s" % (len(errors), path), file=sys.stderr)
        return 1
    print("check-words: %s is good: %d levels" % (path, count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

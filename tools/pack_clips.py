#!/usr/bin/env python3
"""The clips a language pack's voice says, read from the pack's own files.

Usage: tools/pack_clips.py PACK_DIR [letters|words|lines]...
Prints one clip a line: its path under the pack's voice/ without .ogg, a tab, what it
says. PACK_DIR is data/languages/<code>/ laid out as docs/languages.md has it:

- letters/NAME: each letter of alphabet.txt by its picture name, saying its said= text
  (`_` a space; without said=, the letter itself);
- words/PICTURE: each word of words.txt by its picture= name (or the word itself),
  saying the word;
- the spoken lines of messages.po (tools/spoken_lines.py): guide/, praise/, tryagain/,
  lines/.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from spoken_lines import spoken  # noqa: E402


def fields(path):
    """The fields of each line that is not blank or a comment, with the line's number."""
    with open(path, encoding="utf-8-sig") as f:
        for number, line in enumerate(f, 1):
            line = re.sub(r"(^|\s)#.*", "", line).strip()
            if line:
                yield number, line.split()


def letters(pack):
    """[(small letter, picture name, what its clip says)] in the alphabet's order."""
    found = []
    path = os.path.join(pack, "alphabet.txt")
    for number, f in fields(path):
        if f[0] == "look-alike":
            continue
        if len(f) < 4:
            raise ValueError("%s:%d: a letter needs SMALL CAPITAL NAME KIND" % (path, number))
        said = next((x[5:] for x in f[4:] if x.startswith("said=")), f[0])
        found.append((f[0], f[2], said.replace("_", " ")))
    return found


def words(pack):
    """[(word, picture name)] in the word list's order."""
    found = []
    path = os.path.join(pack, "words.txt")
    for number, f in fields(path):
        if len(f) < 2:
            raise ValueError("%s:%d: a level needs SCENE WORD" % (path, number))
        picture = next((x[8:] for x in f[2:] if x.startswith("picture=")), f[1])
        found.append((f[1], picture))
    return found


def clips(pack, kinds=("letters", "words", "lines")):
    """{clip path under voice/ without .ogg: text}."""
    out = {}
    if "letters" in kinds:
        out.update(("letters/" + name, said) for _, name, said in letters(pack))
    if "words" in kinds:
        out.update(("words/" + picture, word) for word, picture in words(pack))
    if "lines" in kinds:
        out.update(spoken(os.path.join(pack, "messages.po")))
    return out


def main(args):
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    for clip, text in clips(args[0], args[1:] or ("letters", "words", "lines")).items():
        print("%s\t%s" % (clip, text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

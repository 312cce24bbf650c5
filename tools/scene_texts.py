#!/usr/bin/env python3
"""Prints the texts the scene files show, as a gettext template (.pot) on stdout.

Usage: tools/scene_texts.py [DATA_DIR]   (default: data/ beside this script)

A text is the value of a Text component's `text` field, set in the component or on a
placed part (`Label/Text.text = "Play"`), that holds a letter: numbers, signs and empty
texts are shown as they are in every language. Each text comes once, with the scene files
that show it, as the catalogue's `#:` comments name them.
"""
import os
import re
import sys

TEXT = re.compile(r'^\s*(?:[\w/]*Text\.)?text\s*=\s*"((?:[^"\\]|\\.)*)"\s*$')


def scene_texts(data):
    found = {}
    scenes = os.path.join(data, "scenes")
    for folder, _, files in sorted(os.walk(scenes)):
        for name in sorted(files):
            if not name.endswith(".scene"):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, os.path.dirname(os.path.abspath(data))).replace(os.sep, "/")
            with open(path, encoding="utf-8-sig") as f:
                for line in f:
                    m = TEXT.match(line)
                    if m and re.search(r"[A-Za-z]", m.group(1)):
                        found.setdefault(m.group(1), []).append(rel)
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for text, files in scene_texts(data).items():
        out.append("#: " + " ".join(sorted(set(files))))
        out.append('msgid "%s"' % text)
        out.append('msgstr ""')
        out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()

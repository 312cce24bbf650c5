#!/usr/bin/env python3
"""The lines the voice clips say, read from a language's catalogue.

Usage: tools/spoken_lines.py [CATALOGUE]   (default data/languages/en/messages.po)
Prints one clip a line: its path under data/voice/ without .ogg, a tab, what it says.
A language pack's catalogue names the same clips, under the pack's voice/ (its comments
may say data/voice/... as English's do, or data/languages/<code>/voice/...).

The clips' texts are the catalogue's entries in the context "spoken", each with a comment
for the translator naming its clip:

    #. said by data/voice/praise/great.ogg (tools/make-voices.sh)

A text is its msgstr, or its msgid where the msgstr is empty, so a translated catalogue
is the source of its own clips. Two kinds of entry stand for many clips:

- "said by data/voice/lines/results-stars-{count}.ogg for {count} from 2 to 60": one clip
  per number, {count} replaced by the number in words. The words are the entries whose
  comment begins "the number N in words", one per number (English "two" ... "sixty").
- "said by data/voice/lines/open-{mode}.ogg for each mode": one clip per mode (lev1e ...
  blev4h), {stage} replaced by what stage-level-1.ogg ... stage-bonus-4.ogg say and
  {difficulty} by what easy.ogg, normal.ogg or hard.ogg say.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUE = os.path.join(ROOT, "data", "languages", "en", "messages.po")
MODES = ["%s%d%s" % (kind, n, d) for kind, count in (("lev", 3), ("blev", 4))
         for n in range(1, count + 1) for d in "enh"]
DIFFICULTY = {"e": "easy", "n": "normal", "h": "hard"}


def unquote(s):
    s = s.strip()
    if not (s.startswith('"') and s.endswith('"')):
        raise ValueError("not a string: %s" % s)
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)),
                  s[1:-1])


def entries(path):
    """(comments, msgctxt, msgid, msgstr) of every entry."""
    found, comments, fields, key = [], [], {}, None

    def flush():
        nonlocal comments, fields, key
        if "msgid" in fields:
            found.append((comments, fields.get("msgctxt"), fields["msgid"], fields.get("msgstr", "")))
        comments, fields, key = [], {}, None

    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            line = line.strip()
            if not line:
                flush()
            elif line.startswith("#"):
                if "msgid" in fields:
                    flush()
                comments.append(line)
            elif line.startswith('"'):
                fields[key] += unquote(line)
            else:
                key, _, rest = line.partition(" ")
                if key in fields or (key == "msgctxt" and "msgid" in fields):
                    flush()
                fields[key] = unquote(rest)
    flush()
    return found


def spoken(path=CATALOGUE):
    """{clip path under data/voice/ without .ogg: text}, in the catalogue's order."""
    plain, numbers, templates = {}, {}, []
    for comments, ctxt, msgid, msgstr in entries(path):
        if ctxt != "spoken":
            continue
        text = msgstr or msgid
        note = " ".join(c[2:].strip() for c in comments if c.startswith("#."))
        number = re.match(r"the number (\d+) in words", note)
        clip = re.search(r"said by data/(?:languages/[^/\s]+/)?voice/(\S+)\.ogg", note)
        if number:
            numbers[int(number.group(1))] = text
        elif clip and "{" in clip.group(1):
            templates.append((clip.group(1), text, note))
        elif clip:
            plain[clip.group(1)] = text
        else:
            raise ValueError("%s: a spoken entry names no clip: %s" % (path, msgid))
    lines = dict(plain)
    for clip, text, note in templates:
        counted = re.search(r"for \{count\} from (\d+) to (\d+)", note)
        if "{count}" in clip and counted:
            for n in range(int(counted.group(1)), int(counted.group(2)) + 1):
                if n not in numbers:
                    raise ValueError("%s: no entry for the number %d in words" % (path, n))
                lines[clip.replace("{count}", str(n))] = text.replace("{count}", numbers[n])
        elif "{mode}" in clip:
            for mode in MODES:
                bonus = mode.startswith("b")
                stage = plain["lines/stage-%s-%s" % ("bonus" if bonus else "level", mode[-2])]
                lines[clip.replace("{mode}", mode)] = (
                    text.replace("{stage}", stage).replace("{difficulty}", plain["lines/" + DIFFICULTY[mode[-1]]]))
        else:
            raise ValueError("%s: cannot expand %s" % (path, clip))
    return lines


def main(args):
    for clip, text in spoken(args[0] if args else CATALOGUE).items():
        print("%s\t%s" % (clip, text))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""A second machine listener for the voice clips: Whisper, open vocabulary.

Usage: "$(tools/voice-venv.sh)" tools/hear.py [--model NAME] CLIP_OR_FOLDER...
       "$(tools/voice-venv.sh)" tools/hear.py [--model NAME] --score DIR...
Prints one line per clip: its path, a tab, what the model heard (lower case, without
punctuation). With --score, each DIR is laid out like data/voice/ and is scored: how many
letters, words and lines were heard right, and what the others were heard as. The model is loaded by name from the model hub (default openai/whisper-small;
openai/whisper-tiny and -base are quicker and hear less). It is a gauge for the tools:
the game never loads a model.

Each clip gets 0.3 s of silence around it, is read at 16 kHz mono by sox, and is decoded
alone, greedily, in English, so a result does not depend on the clips around it.
Unlike pocketsphinx with a grammar, Whisper may hear any word: a letter clip heard as
"bee" or "b" is the letter b. --score maps what it hears to letters by the letters'
names and the words that sound the same (LETTER_HEARD: "see" and "sea" are c, "you" is
u, "why" is y, "zed" is z too); a word is heard right as itself, its plural, or after
"a", "an" or "the" ("the boat", "boats"); a line is heard right when its words are the
text's, with case, punctuation and a number's spelling (digits or words) ignored, and
"for", "to", "too" and "won" taken as the numbers they sound like.
"""
import argparse
import os
import re
import subprocess
import sys
import warnings

MODEL = "openai/whisper-small"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What a clip of each letter may be heard as: its name spelt as the letter, as the name,
# or as a word that sounds the same.
LETTER_HEARD = {
    "a": "a, ay", "b": "b, bee, be", "c": "c, see, sea", "d": "d, dee", "e": "e", "f": "f, eff, ef",
    "g": "g, gee", "h": "h, aitch", "i": "i, eye, aye", "j": "j, jay", "k": "k, kay",
    "l": "l, el, elle", "m": "m, em", "n": "n, en", "o": "o, oh, owe", "p": "p, pee, pea",
    "q": "q, queue, cue", "r": "r, are, ar", "s": "s, es, ess", "t": "t, tee, tea", "u": "u, you, ewe",
    "v": "v, vee", "w": "w, double u, double you", "x": "x, ex", "y": "y, why", "z": "z, zee, zed",
}
NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
           "fourteen fifteen sixteen seventeen eighteen nineteen").split()
TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()


def clips(paths):
    for p in paths:
        if os.path.isdir(p):
            for name in sorted(os.listdir(p)):
                if name.endswith((".ogg", ".wav")):
                    yield os.path.join(p, name)
        else:
            yield p


def samples(path):
    import numpy as np

    raw = subprocess.run(
        ["sox", path, "-t", "raw", "-r", "16000", "-e", "float", "-b", "32", "-c", "1", "-",
         "pad", "0.3", "0.3"],
        capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32)


def plain(text):
    return re.sub(r"[^a-z0-9' -]", "", text.lower().replace("-", " ")).strip()


class Listener:
    def __init__(self, model=MODEL):
        warnings.filterwarnings("ignore")
        from transformers import logging, pipeline

        logging.set_verbosity_error()
        self.asr = pipeline("automatic-speech-recognition", model=model, device="cpu")

    def hear(self, path):
        out = self.asr({"raw": samples(path), "sampling_rate": 16000},
                       generate_kwargs={"language": "en", "task": "transcribe"})
        return plain(out["text"])


def number_words(text):
    """Digits written out, so "level 1" and "level one" compare equal."""
    def said(m):
        n = int(m.group(0))
        if n < 20:
            return NUMBERS[n]
        return TENS[n // 10 - 2] + (" " + NUMBERS[n % 10] if n % 10 else "")
    return re.sub(r"\d+", said, text)


def letter_right(letter, heard):
    return heard in LETTER_HEARD[letter].split(", ")


def word_right(word, heard):
    words = heard.split()
    if len(words) == 2 and words[0] in ("a", "an", "the"):
        words = words[1:]
    return len(words) == 1 and words[0] in (word, word + "s", word + "es")


# Words that sound like a number: "bonus for" is "bonus four".
SOUNDS_LIKE = {"for": "four", "to": "two", "too": "two", "won": "one"}


def line_right(text, heard):
    def said(t):
        return [SOUNDS_LIKE.get(w, w) for w in number_words(t).replace("-", " ").split()]
    return said(plain(text)) == said(heard)


def score(listener, folder, only=None, words_file=os.path.join(ROOT, "data", "words.txt")):
    sys.path.insert(0, os.path.join(ROOT, "tools"))
    from spoken_lines import spoken

    kinds = {"letters": [(c, c) for c in "abcdefghijklmnopqrstuvwxyz"]}
    with open(words_file, encoding="utf-8-sig") as f:
        kinds["words"] = [(p[1], p[1]) for p in (l.split() for l in f) if len(p) >= 2 and not p[0].startswith("#")]
    kinds["lines"] = sorted(spoken().items())
    print(folder)
    for kind, items in kinds.items():
        if only and kind not in only:
            continue
        right, total, wrong = 0, 0, []
        for name, expect in items:
            path = next((os.path.join(folder, (kind + "/" if kind != "lines" else "") + name + ext)
                         for ext in (".ogg", ".wav")
                         if os.path.exists(os.path.join(folder, (kind + "/" if kind != "lines" else "") + name + ext))), None)
            if path is None:
                continue
            heard = listener.hear(path)
            ok = {"letters": letter_right, "words": word_right, "lines": line_right}[kind](expect, heard)
            total += 1
            right += ok
            if not ok:
                wrong.append("%s>%s" % (os.path.basename(name), heard.replace(" ", "_") or "-"))
        if total:
            print("  %-7s %3d / %d  %s" % (kind, right, total, " ".join(wrong)), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--model", default=MODEL)
    ap.add_argument("--score", action="store_true", help="score folders laid out like data/voice/")
    ap.add_argument("--words", help="with --score: the word list (default data/words.txt)")
    ap.add_argument("--only", help="with --score: the kinds to score, of letters,words,lines")
    ap.add_argument("paths", nargs="+")
    args = ap.parse_args()
    listener = Listener(args.model)
    if args.score:
        for folder in args.paths:
            score(listener, folder, args.only.split(",") if args.only else None,
                  *([args.words] if args.words else []))
        return 0
    for path in clips(args.paths):
        print("%s\t%s" % (path, listener.hear(path)), flush=True)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Scores the built-in voice of a language on the words a teacher might add in it
(tools/teacher-words-CODE.txt): Whisper, open vocabulary, greedy, the language forced, as
tools/hear.py hears English. A gauge for choosing the voice and its settings
(tools/VOICES.md, "Built-in voices for new words"): the game never loads a model.

Usage: "$(tools/voice-venv.sh)" tools/score-new-words.py [--model NAME] [--progress]
           --language CODE FOLDER [FOLDER ...]
       tools/score-new-words.py --language CODE --heard=FILE
Each FOLDER holds words/WORD.wav, as `build/zorva_voice_lab espeak` (or `finish`) writes
them. Prints, for each folder, how many words were heard as themselves, how many with the
accents of the spelling aside, and what the others were heard as. --progress prints each
word heard on stderr as FOLDER, WORD and what was heard, tab-separated; --heard=FILE
scores such lines again without the model.

A word is heard right as itself, or after an article, or in its plural ("el sol", "les
soleils"), case and punctuation aside. Accents count (they are the word: "mamá" is not
"mama"), but Russian ё and е are one letter to the listener, as they are in print.
Each clip gets 0.3 s of silence around it, read at 16 kHz mono by sox, and is decoded
alone, so a result does not depend on the clips around it.
"""
import argparse
import os
import re
import subprocess
import sys
import unicodedata
import warnings

MODEL = "openai/whisper-small"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ARTICLES = {"es": ("el", "la", "los", "las", "un", "una"),
            "fr": ("le", "la", "les", "un", "une", "des", "l", "du"), "ru": ()}
PLURALS = {"es": ("s", "es"), "fr": ("s", "x"), "ru": ()}


def read_words(code):
    with open(os.path.join(ROOT, "tools", "teacher-words-%s.txt" % code), encoding="utf-8") as f:
        return [w for w in (line.strip() for line in f) if w and not w.startswith("#")]


def plain(text, code):
    text = unicodedata.normalize("NFC", text.lower()).replace("’", "'").replace("-", " ")
    if code == "ru":
        text = text.replace("ё", "е")
    text = re.sub(r"[^\w ]|_", " ", text)  # an elision's apostrophe splits: l'arbre, l arbre
    return " ".join(text.split())


def right(word, heard, code):
    word = plain(word, code)
    words = heard.split()
    if len(words) == 2 and words[0] in ARTICLES[code]:
        words = words[1:]
    return len(words) == 1 and words[0] in (word,) + tuple(word + p for p in PLURALS[code])


def unaccented(text):
    # ё stays apart from е here: plain() has made them one already.
    return "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))


def samples(path):
    import numpy as np

    raw = subprocess.run(
        ["sox", path, "-t", "raw", "-r", "16000", "-e", "float", "-b", "32", "-c", "1", "-",
         "pad", "0.3", "0.3"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32)


def report(folder, words, heard, code):
    good, close, wrong = 0, 0, []
    for w in words:
        h = heard.get(w)
        if h is None:
            wrong.append("%s>(no clip)" % w)
        elif right(w, h, code):
            good += 1
        else:
            if right(unaccented(plain(w, code)), unaccented(h), code):
                close += 1
            wrong.append("%s>%s" % (w, h.replace(" ", "_") or "-"))
    print("%s\n  whisper %3d / %d  (accents aside %d)  %s"
          % (folder, good, len(words), good + close, " ".join(wrong)), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--model", default=MODEL)
    ap.add_argument("--language", required=True)
    ap.add_argument("--progress", action="store_true", help="a line on stderr for each word")
    ap.add_argument("--heard", help="score the lines --progress printed, without the model")
    ap.add_argument("folders", nargs="*")
    args = ap.parse_args()
    words = read_words(args.language)
    if args.heard:
        by_folder = {}
        with open(args.heard, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3:
                    by_folder.setdefault(parts[0], {})[parts[1]] = parts[2]
        for folder, heard in by_folder.items():
            report(folder, words, heard, args.language)
        return 0
    warnings.filterwarnings("ignore")
    import torch
    from transformers import logging, pipeline

    torch.set_num_threads(4)  # the machine is shared
    logging.set_verbosity_error()
    asr = pipeline("automatic-speech-recognition", model=args.model, device="cpu")
    for folder in args.folders:
        heard = {}
        for w in words:
            path = os.path.join(folder, "words", w + ".wav")
            if not os.path.exists(path):
                continue
            # A lone word needs a few tokens; more is the model running on, not hearing.
            out = asr({"raw": samples(path), "sampling_rate": 16000},
                      generate_kwargs={"language": args.language, "task": "transcribe",
                                       "max_new_tokens": 24})
            heard[w] = plain(out["text"], args.language)
            if args.progress:
                print("%s\t%s\t%s" % (folder, w, heard[w]), file=sys.stderr, flush=True)
        report(folder, words, heard, args.language)


if __name__ == "__main__":
    sys.exit(main())

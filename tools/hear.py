#!/usr/bin/env python3
"""A second machine listener for the voice clips: Whisper, open vocabulary.

Usage: "$(tools/voice-venv.sh)" tools/hear.py [--model NAME] CLIP_OR_FOLDER...
       "$(tools/voice-venv.sh)" tools/hear.py [--model NAME] --score DIR...
Prints one line per clip: its path, a tab, what the model heard (lower case, without
punctuation). With --score, each DIR is laid out like data/voice/ and is scored: how many
letters, words and lines were heard right, and what the others were heard as. The model is loaded by name from the model hub (default openai/whisper-small;
openai/whisper-tiny and -base are quicker and hear less). It is a gauge for the tools:
the game never loads a model.

--cache FILE keeps what was heard by each clip's bytes: a clip made again the same is
not heard again.

Each clip gets 0.3 s of silence around it, is read at 16 kHz mono by sox, and is decoded
alone, greedily, in English, so a result does not depend on the clips around it.
Unlike pocketsphinx with a grammar, Whisper may hear any word: a letter clip heard as
"bee" or "b" is the letter b. --score maps what it hears to letters by the letters'
names and the words that sound the same (LETTER_HEARD: "see" and "sea" are c, "you" is
u, "why" is y, "zed" is z too); a word is heard right as itself, its plural, or after
"a", "an" or "the" ("the boat", "boats"); a line is heard right when its words are the
text's, with case, punctuation and a number's spelling (digits or words) ignored, and
"for", "to", "too" and "won" taken as the numbers they sound like.

With --language CODE (es, fr, ru, ...), each DIR is a language pack's voice/ folder and is
heard in that language: its letters, words and lines are the pack's (tools/pack_clips.py,
from --pack, default data/languages/CODE/). A letter is heard right as itself, its said=
text, or a word that sounds the same (PACK_LETTER_HEARD); a word as itself, its plural or
after an article (PACK_ARTICLES); a line as in English, its numbers compared by the words
of the catalogue's "the number N in words" entries. Accents count (they are the word),
but Russian ё and е are one letter to the listener, as they are in print.
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import unicodedata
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

# A pack's letter is heard right as itself or as its said= text; these are the other
# spellings of the same sounds (the French "c'est" is "cé", as English "see" is c; a
# vowel's name written as the interjection it sounds like, "oh", "ah"; the Spanish "y" is
# said as the vowel i, and "ache" as "hache", whose h is silent). A Russian letter heard as
# the Latin letter whose name it shares (бэ as "b") is heard right, as English's "b" is.
PACK_LETTER_HEARD = {
    "es": {"a": "ah", "b": "ve", "c": "se", "e": "eh", "h": "ache", "i": "y", "k": "ca", "o": "oh",
           "q": "ku, qu", "u": "uh", "v": "ube", "y": "i griega", "z": "seta, ceta"},
    "fr": {"a": "ah", "b": "bée, bai", "c": "c'est, ses, ces, sais", "d": "des", "e": "eu, euh, heu",
           "g": "j'ai", "h": "hache", "i": "y, il", "j": "gi", "k": "ca", "l": "elle, el",
           "m": "aime, em", "n": "haine, en", "o": "oh, eau, au", "p": "pet", "q": "q, cu, ku",
           "r": "air, ère", "s": "es", "t": "thé, tes", "u": "hu", "v": "vais", "w": "double v",
           "x": "ix", "y": "i grec", "z": "zed"},
    "ru": {"б": "b", "в": "v", "г": "g", "д": "d", "з": "z", "й": "и краткая", "к": "k", "л": "l",
           "м": "m", "н": "n", "п": "p", "р": "r", "с": "s", "т": "t", "ф": "f", "а": "a", "о": "o",
           "у": "u"},
}
# What may stand before a word ("el gato", "l'arbre"), and its plural endings.
PACK_ARTICLES = {"es": ("el", "la", "los", "las", "un", "una"),
                 "fr": ("le", "la", "les", "un", "une", "des", "l'", "l"), "ru": ()}
PACK_PLURALS = {"es": ("s", "es"), "fr": ("s", "x"), "ru": ()}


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


def plain(text, language="en"):
    if language == "en":
        return re.sub(r"[^a-z0-9' -]", "", text.lower().replace("-", " ")).strip()
    # Any script's letters; an apostrophe is kept within a word ("l'arbre"), not as a
    # quotation mark.
    text = unicodedata.normalize("NFC", text.lower()).replace("’", "'").replace("-", " ")
    if language == "ru":
        text = text.replace("ё", "е")
    text = re.sub(r"[^\w' ]|_", " ", text)
    text = re.sub(r"(^|\s)'+|'+(\s|$)", " ", text)
    return " ".join(text.split())


class Listener:
    """Whisper, loaded on the first clip it has not heard before. With a cache file (JSON
    lines), what it heard is kept by the clip's bytes, the model and the language, so a
    clip made again the same (the generators are deterministic) is not heard twice, and
    scoring rules can change without hearing anything again."""

    def __init__(self, model=MODEL, language="en", cache=None):
        self.model, self.language, self.cache, self.asr = model, language, cache, None
        self.known = {}
        if cache and os.path.exists(cache):
            with open(cache, encoding="utf-8") as f:
                for line in f:
                    entry = json.loads(line)
                    self.known[entry["key"]] = entry["text"]

    def hear(self, path):
        with open(path, "rb") as f:
            key = "%s|%s|%s" % (self.model, self.language, hashlib.sha256(f.read()).hexdigest())
        if key not in self.known:
            self.known[key] = self.transcribe(path)
            if self.cache:
                with open(self.cache, "a", encoding="utf-8") as f:
                    f.write(json.dumps({"key": key, "clip": path, "text": self.known[key]}, ensure_ascii=False) + "\n")
        return plain(self.known[key], self.language)

    def transcribe(self, path):
        if self.asr is None:
            warnings.filterwarnings("ignore")
            from transformers import logging, pipeline

            logging.set_verbosity_error()
            self.asr = pipeline("automatic-speech-recognition", model=self.model, device="cpu")
        options = {"language": self.language, "task": "transcribe"}
        if self.language != "en":
            # A clip says one line at most; what runs on past that is the model babbling
            # ("ээээ..."), wrong whatever its length, and slow to write out.
            options["max_new_tokens"] = 96
        return self.asr({"raw": samples(path), "sampling_rate": 16000}, generate_kwargs=options)["text"]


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


class PackRules:
    """What counts as heard right in a language pack's language."""

    def __init__(self, language, pack):
        sys.path.insert(0, os.path.join(ROOT, "tools"))
        from pack_clips import letters
        from spoken_lines import entries

        self.language = language
        extra = PACK_LETTER_HEARD.get(language, {})
        self.letters = {}
        for small, name, said in letters(pack):
            names = {plain(small, language), plain(said, language)}
            names.update(plain(x, language) for x in extra.get(small, "").split(", ") if x)
            self.letters[name] = names
        self.numbers = {}
        for comments, ctxt, msgid, msgstr in entries(os.path.join(pack, "messages.po")):
            note = " ".join(c[2:].strip() for c in comments if c.startswith("#."))
            number = re.match(r"the number (\d+) in words", note)
            if ctxt == "spoken" and number:
                self.numbers[int(number.group(1))] = plain(msgstr or msgid, language)

    def letter(self, name, heard):
        return heard in self.letters[name]

    def word(self, word, heard):
        words = heard.split()
        if len(words) >= 2 and words[0] in PACK_ARTICLES.get(self.language, ()):
            words = words[1:]
        elif words and "'" in words[0] and words[0].split("'")[0] + "'" in PACK_ARTICLES.get(self.language, ()):
            words[0] = words[0].split("'", 1)[1]
        said = " ".join(words)
        return said in [plain(word, self.language) + end for end in ("",) + PACK_PLURALS.get(self.language, ())]

    def line(self, text, heard):
        def said(t):
            return re.sub(r"\d+", lambda m: self.numbers.get(int(m.group(0)), m.group(0)), t).split()
        return said(plain(text, self.language)) == said(heard)


def score_pack(listener, folder, language, pack, only=None):
    """Scores a pack's voice folder in its language: letters, words and lines heard right."""
    sys.path.insert(0, os.path.join(ROOT, "tools"))
    from pack_clips import clips

    rules = PackRules(language, pack)
    print(folder)
    judge = {"letters": lambda clip, text, heard: rules.letter(clip.split("/", 1)[1], heard),
             "words": lambda clip, text, heard: rules.word(text, heard),
             "lines": lambda clip, text, heard: rules.line(text, heard)}
    for kind in ("letters", "words", "lines"):
        if only and kind not in only:
            continue
        right, total, wrong, found = 0, 0, [], []
        for clip, text in clips(pack, (kind,)).items():
            path = next((p for p in (os.path.join(folder, clip + ext) for ext in (".ogg", ".wav"))
                         if os.path.exists(p)), None)
            if path:
                found.append((clip, text, path))
        for clip, text, path in found:
            heard = listener.hear(path)
            ok = judge[kind](clip, text, heard)
            total += 1
            right += ok
            if not ok:
                wrong.append("%s>%s" % (os.path.basename(clip), heard.replace(" ", "_") or "-"))
        if total:
            print("  %-7s %3d / %d  %s" % (kind, right, total, " ".join(wrong)), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--model", default=MODEL)
    ap.add_argument("--score", action="store_true", help="score folders laid out like data/voice/")
    ap.add_argument("--words", help="with --score: the word list (default data/words.txt)")
    ap.add_argument("--only", help="with --score: the kinds to score, of letters,words,lines")
    ap.add_argument("--language", default="en", help="the language heard (a pack's code); default en")
    ap.add_argument("--pack", help="with --score and --language: the pack's folder (default data/languages/CODE)")
    ap.add_argument("--cache", help="a file keeping what was heard, by the clip's bytes (JSON lines)")
    ap.add_argument("paths", nargs="+")
    args = ap.parse_args()
    listener = Listener(args.model, args.language, args.cache)
    if args.score and args.language != "en":
        pack = args.pack or os.path.join(ROOT, "data", "languages", args.language)
        for folder in args.paths:
            score_pack(listener, folder, args.language, pack, args.only.split(",") if args.only else None)
        return 0
    if args.score:
        for folder in args.paths:
            score(listener, folder, args.only.split(",") if args.only else None,
                  *([args.words] if args.words else []))
        return 0
    for path in clips(args.paths):
        print("%s\t%s" % (path, listener.hear(path)), flush=True)


if __name__ == "__main__":
    sys.exit(main())

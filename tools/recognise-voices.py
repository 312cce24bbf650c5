#!/usr/bin/python3
"""Scores voice clips with an offline speech recogniser, as a stand-in for a listener.

Usage: tools/recognise-voices.py [--json] [--words FILE] DIR [DIR ...]

Each DIR is laid out like data/voice/: letters/a.ogg .. letters/z.ogg, words/WORD.ogg,
praise/NAME.ogg and the other spoken lines (.wav is read too). Every letter clip is
recognised against a grammar of the 26 letter names, every word clip against a grammar of
the words of data/words.txt (or of the list --words names), every praise clip against the praise phrases and their
opposites ("you didn't", "no"), and every other spoken line (try-again, guide/, lines/,
as the catalogue names them: tools/spoken_lines.py) against a grammar of all those lines.

The recogniser's acoustic model was trained mostly on men's voices, and it hears the
vowels of a woman's voice, whose formants lie about a fifth higher, as their neighbours
(the "ee" of "gee" as the "ay" of "jay", the "i" of "fish" as the "e" of "bed"). A human
listener adjusts to a new speaker within a few words; the recogniser is given the same
chance by vocal tract length normalisation: every clip is also heard with the frequency
axis scaled by NORMALISED_WARP (the usual ratio between women's and men's formants). Both
figures are printed: "plain" (as the model is) and "scaled" (with that warp). For a man's
voice the plain figure is the fair one, for a woman's voice the scaled one.

Needs the Debian packages python3-pocketsphinx pocketsphinx-en-us sox.
"""

import json
import os
import subprocess
import sys
import tempfile
from multiprocessing import Pool

from pocketsphinx import Decoder

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODEL = "/usr/share/pocketsphinx/model/en-us"
RATE = 16000
# The game plays a clip after a quiet moment; the recogniser gets the same quiet around it.
PAD_SECONDS = 0.3
NORMALISED_WARP = "1.2"
# The letters a child mixes up most; each must be heard right on its own.
KEY_LETTERS = "bdptegz"

# Letter names as the US English model's phones (American "zee").
LETTER_PHONES = {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F",
    "g": "JH IY", "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY", "l": "EH L",
    "m": "EH M", "n": "EH N", "o": "OW", "p": "P IY", "q": "K Y UW", "r": "AA R",
    "s": "EH S", "t": "T IY", "u": "Y UW", "v": "V IY", "w": "D AH B AH L Y UW",
    "x": "EH K S", "y": "W AY", "z": "Z IY",
}


# Praise clips by file name, what they say, and what they must not be taken for.
PRAISE = {"great": "great", "well-done": "well done", "yes": "yes", "hooray": "hooray",
          "you-did-it": "you did it"}
LINES = {}  # filled from the catalogue
OPPOSITES = ["you didn't", "no", "not yet", "wrong", "not great", "try again", "oops"]


def praise_grammar(tmp):
    phrases = sorted(set(PRAISE.values()) | set(OPPOSITES))
    tokens = {w for p in phrases for w in p.split()}
    entries = [e for e in dictionary_entries(tokens)]
    return write_grammar(tmp, "praise", entries, phrases)


def spoken_lines():
    """{clip path under the voice folder without .ogg: its words, as the grammar has them}."""
    sys.path.insert(0, os.path.join(ROOT, "tools"))
    from spoken_lines import spoken

    return {clip: " ".join(text.lower().replace("-", " ").replace(",", " ").replace(".", " ")
                           .replace("!", " ").replace("?", " ").replace(":", " ").split())
            for clip, text in spoken().items() if not clip.startswith("praise/")}


def lines_grammar(tmp, lines):
    phrases = sorted(set(lines.values()))
    tokens = {w for p in phrases for w in p.split()}
    return write_grammar(tmp, "lines", dictionary_entries(tokens), phrases)


def read_words(path=os.path.join(ROOT, "data", "words.txt")):
    words = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and not parts[0].startswith("#"):
                words.append(parts[1])
    return words


def dictionary_entries(words):
    """The model's own pronunciations of the words, alternatives included."""
    wanted = set(words)
    entries = []
    with open(os.path.join(MODEL, "cmudict-en-us.dict")) as f:
        for line in f:
            head, _, phones = line.strip().partition(" ")
            if head.split("(")[0] in wanted:
                entries.append((head, phones))
    missing = wanted - {head.split("(")[0] for head, _ in entries}
    if missing:
        sys.exit("recognise-voices: no pronunciation for %s" % ", ".join(sorted(missing)))
    return entries


def write_grammar(tmp, name, entries, tokens):
    dict_path = os.path.join(tmp, name + ".dict")
    with open(dict_path, "w") as f:
        for head, phones in entries:
            f.write("%s %s\n" % (head, phones))
    jsgf = "#JSGF V1.0;\ngrammar %s;\npublic <item> = %s;\n" % (name, " | ".join(tokens))
    return name, dict_path, jsgf


def samples(path):
    """The clip as 16 kHz mono 16-bit samples with quiet around it."""
    return subprocess.run(
        # Without dither (-D) and repeatable (-R): sox's random dither alone would tip
        # borderline clips either way from one run to the next.
        ["sox", "-R", "-D", path, "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed",
         "-", "pad", str(PAD_SECONDS), str(PAD_SECONDS)],
        check=True, capture_output=True).stdout


def recognise(job):
    """(grammar, path, warp) -> (word heard, log likelihood)."""
    (name, dict_path, jsgf), path, warp = job
    # A fresh decoder for every clip: its cepstral-mean estimate would otherwise carry over
    # from the clip before, and a clip's result would depend on its neighbours.
    config = Decoder.default_config()
    config.set_string("-hmm", os.path.join(MODEL, "en-us"))
    config.set_string("-dict", dict_path)
    config.set_string("-logfn", os.devnull)
    # The clips are clean: noise suppression would only guess a noise floor from the quiet
    # before the speech and make the result depend on how long that quiet is.
    config.set_boolean("-remove_noise", False)
    # Always set, the neutral 1.0 too: the warp lives in the library's process-wide state,
    # so a decoder that leaves it out inherits the one before it.
    config.set_string("-warp_type", "inverse_linear")
    config.set_string("-warp_params", warp)
    decoder = Decoder(config)
    decoder.set_jsgf_string(name, jsgf)
    decoder.set_search(name)
    decoder.start_utt()
    decoder.process_raw(samples(path), False, True)
    decoder.end_utt()
    hyp = decoder.hyp()
    if not hyp or not hyp.hypstr:
        return "-", -10**9
    return " ".join(w.split("(")[0] for w in hyp.hypstr.split()), hyp.best_score


def clip(folder, name):
    for ext in (".ogg", ".wav"):
        path = os.path.join(folder, name + ext)
        if os.path.exists(path):
            return path
    return None


def judge(grammars, folder):
    """Heard-as tables per kind, plain and with the frequency axis scaled."""
    items = []  # (kind, name, path)
    for kind, (grammar, names) in grammars.items():
        for n in names:
            path = clip(folder if kind == "lines" else os.path.join(folder, kind), n)
            if path:
                items.append((kind, n, path))
    if not items:
        return None
    tables = {}
    for label, warp in (("plain", "1.0"), ("scaled", NORMALISED_WARP)):
        # Worker processes of their own for each warp: the library keeps the warp in
        # process-wide state, so a process that had another one could hear a clip differently.
        with Pool(min(4, os.cpu_count() or 1)) as pool:
            results = pool.map(recognise, [(grammars[k][0], p, warp) for k, _, p in items], chunksize=4)
        heard = {}
        for (kind, n, _), (h, _) in zip(items, results):
            heard.setdefault(kind, {})[n] = h
        tables[label] = heard
    return tables


def summary(heard, names, kind=""):
    """Clips heard right out of those present, and what the others were heard as."""
    present = [n for n in names if n in heard] if kind in ("praise", "lines") else names
    expect = PRAISE if kind == "praise" else LINES if kind == "lines" else {n: n for n in names}
    wrong = {n: heard.get(n, "(no clip)") for n in present if heard.get(n) != expect[n]}
    return len(present) - len(wrong), len(present), wrong


def main(args):
    as_json = "--json" in args
    words_file = None
    if "--words" in args:
        i = args.index("--words")
        words_file = args[i + 1]
        args = args[:i] + args[i + 2:]
    dirs = [a for a in args if not a.startswith("--")]
    if not dirs:
        sys.exit(__doc__)
    words = read_words(words_file) if words_file else read_words()
    LINES.update(spoken_lines())
    letters = sorted(LETTER_PHONES)
    with tempfile.TemporaryDirectory() as tmp:
        grammars = {
            "letters": (write_grammar(tmp, "letters", sorted(LETTER_PHONES.items()), letters), letters),
            "words": (write_grammar(tmp, "words", dictionary_entries(words), words), words),
            "praise": (praise_grammar(tmp), sorted(PRAISE)),
            "lines": (lines_grammar(tmp, LINES), list(LINES)),
        }
        for d in dirs:
            result = judge(grammars, d)
            if result is None:
                print("%s: no clips" % d, file=sys.stderr)
                continue
            if as_json:
                print(json.dumps(dict(result, dir=d)), flush=True)
                continue
            print(d)
            for kind, (_, names) in grammars.items():
                for label in ("plain", "scaled"):
                    if kind not in result[label]:
                        continue
                    right, total, wrong = summary(result[label][kind], names, kind)
                    absent = sorted(n for n, h in wrong.items() if h == "(no clip)")
                    misses = " ".join("%s>%s" % (n, h.replace(" ", "_"))
                                      for n, h in sorted(wrong.items()) if h != "(no clip)")
                    if absent:
                        misses += " (%d without a clip)" % len(absent)
                    print("  %-7s %-6s %3d / %d  %s" % (kind, label, right, total, misses))
                    if kind == "letters":
                        keys = " ".join(n for n in KEY_LETTERS if n in wrong)
                        print("  %-14s %s missed: %s" % ("", KEY_LETTERS, keys or "none"))


if __name__ == "__main__":
    main(sys.argv[1:])

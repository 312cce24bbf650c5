#!/usr/bin/python3
"""Scores the built-in voice on the words of tools/teacher-words.txt, as
tools/recognise-voices.py scores the shipped clips: pocketsphinx with a grammar of those
words, plain and with the frequency axis scaled for a woman's voice, and, with --whisper,
Whisper through tools/hear.py (open vocabulary; a word heard as its homophone, "son" for
"sun", counts as heard, and is listed).

Usage: tools/score-teacher-words.py [--whisper | --heard=FILE] [--json] FOLDER [FOLDER ...]
Each FOLDER holds words/WORD.wav (or .ogg), as build/zorva_voice_lab writes them.
--heard=FILE takes Whisper's hearing from what tools/hear.py printed for those folders,
so that one run of it (one model load) serves many folders.

Needs what tools/recognise-voices.py needs; --whisper also the voice tools' environment
(tools/voice-venv.sh).
"""

import importlib.machinery
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile
import types

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
loader = importlib.machinery.SourceFileLoader(
    "recognise_voices", os.path.join(ROOT, "tools", "recognise-voices.py"))
rv = types.ModuleType(loader.name)
rv.__file__ = loader.path
sys.modules["recognise_voices"] = rv  # its workers find the recogniser by name
loader.exec_module(rv)
# Four workers: the machine is shared.
rv.Pool = lambda: multiprocessing.Pool(4)

# Words a listener cannot tell from the one meant when said alone.
HOMOPHONES = {"sun": {"son"}, "bee": {"be", "b"}, "red": {"read"}, "seed": {"cede"},
              "rain": {"reign", "rein"}, "whale": {"wail", "wale"}}


def read_words():
    with open(os.path.join(ROOT, "tools", "teacher-words.txt")) as f:
        return [w for w in (line.strip() for line in f) if w and not w.startswith("#")]


def whisper_heard(folder):
    venv = subprocess.run([os.path.join(ROOT, "tools", "voice-venv.sh")], check=True,
                          capture_output=True, text=True).stdout.strip()
    return subprocess.run([venv, os.path.join(ROOT, "tools", "hear.py"),
                           os.path.join(folder, "words")],
                          check=True, capture_output=True, text=True).stdout


def whisper(folder, words, out):
    heard = {}
    for line in out.splitlines():
        path, _, text = line.partition("\t")
        if os.path.dirname(os.path.abspath(path)) == os.path.abspath(os.path.join(folder, "words")):
            heard[os.path.splitext(os.path.basename(path))[0]] = text.strip()
    right, wrong, alike = 0, {}, {}
    for w in words:
        h = heard.get(w, "(no clip)")
        if h == w:
            right += 1
        elif h in HOMOPHONES.get(w, ()):
            right += 1
            alike[w] = h
        else:
            wrong[w] = h
    return right, wrong, alike


def main(args):
    use_whisper = "--whisper" in args
    heard_file = next((a.split("=", 1)[1] for a in args if a.startswith("--heard=")), None)
    if heard_file:
        with open(heard_file) as f:
            heard_text = f.read()
        use_whisper = True
    as_json = "--json" in args
    folders = [a for a in args if not a.startswith("--")]
    if not folders:
        sys.exit(__doc__)
    words = read_words()
    with tempfile.TemporaryDirectory() as tmp:
        grammars = {"words": (rv.write_grammar(tmp, "words", rv.dictionary_entries(words), words),
                              words)}
        for folder in folders:
            result = rv.judge(grammars, folder)
            if result is None:
                print("%s: no clips" % folder, file=sys.stderr)
                continue
            row = {"dir": folder}
            for label in ("plain", "scaled"):
                right, total, wrong = rv.summary(result[label]["words"], words)
                row[label] = (right, total, wrong)
            if use_whisper:
                row["whisper"] = whisper(folder, words,
                                         heard_text if heard_file else whisper_heard(folder))
            if as_json:
                print(json.dumps(row), flush=True)
                continue
            print(folder)
            for label in ("plain", "scaled"):
                right, total, wrong = row[label]
                misses = " ".join("%s>%s" % (n, h.replace(" ", "_")) for n, h in sorted(wrong.items()))
                print("  %-7s %3d / %d  %s" % (label, right, total, misses))
            if use_whisper:
                right, wrong, alike = row["whisper"]
                misses = " ".join("%s>%s" % (n, h.replace(" ", "_") or "-")
                                  for n, h in sorted(wrong.items()))
                also = " ".join("%s=%s" % (n, h) for n, h in sorted(alike.items()))
                print("  %-7s %3d / %d  %s%s" % ("whisper", right, len(words), misses,
                                                  "  (homophones: %s)" % also if also else ""))
            sys.stdout.flush()


if __name__ == "__main__":
    main(sys.argv[1:])

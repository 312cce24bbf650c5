#!/usr/bin/env python3
"""A second machine listener for the voice clips: Whisper, open vocabulary.

Usage: "$(tools/voice-venv.sh)" tools/hear.py [--model NAME] CLIP_OR_FOLDER...
Prints one line per clip: its path, a tab, what the model heard (lower case, without
punctuation). The model is loaded by name from the model hub (default openai/whisper-small;
openai/whisper-tiny and -base are quicker and hear less). It is a gauge for the tools:
the game never loads a model.

Each clip gets 0.3 s of silence around it, is read at 16 kHz mono by sox, and is decoded
alone, greedily, in English, so a result does not depend on the clips around it.
Unlike pocketsphinx with a grammar, Whisper may hear any word: a letter clip heard as
"bee" or "b" is the letter b; tools that score letters map spellings to letters.
"""
import argparse
import os
import re
import subprocess
import sys
import warnings

MODEL = "openai/whisper-small"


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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--model", default=MODEL)
    ap.add_argument("paths", nargs="+")
    args = ap.parse_args()
    listener = Listener(args.model)
    for path in clips(args.paths):
        print("%s\t%s" % (path, listener.hear(path)), flush=True)


if __name__ == "__main__":
    sys.exit(main())

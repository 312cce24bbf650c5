#!/usr/bin/env python3
"""Speaks clips with a Piper voice (a neural text-to-speech model), for tools/make-voices.sh.

Usage: "$(tools/voice-venv.sh)" tools/piper-speak.py [--voice NAME] [--espeak LANG] [--jobs N] < LIST

LIST has one clip a line: OUT.wav, the length scale (above 1 is slower), the seed of the
model's noise and the text, separated by tabs. A text may carry phonemes in [[ ]] (espeak-ng IPA), as Piper reads them.
Writes 16-bit mono WAV at the voice's own rate, its loudest sample at full scale.

The voice files (NAME.onnx and NAME.onnx.json) are fetched by name from the model hub's
rhasspy/piper-voices into the tools' cache, never into the repository; the game never
loads them.

Piper draws random noise inside the model (the sound's fine grain and each sound's length).
Every clip gets a fresh model session after its own seed, so a clip comes out the same
whatever else is spoken in the run and in whatever order: the same inputs give the same
clips, byte for byte. Another seed is another take of the same text by the same voice.
"""
import argparse
import os
import sys
import wave
from multiprocessing import Pool

VOICE = "en_US-ljspeech-medium"
CACHE = os.path.join(os.environ.get("ZORVA_TOOLS_CACHE", os.path.expanduser("~/.cache/zorva-tools")),
                     "piper")


def voice_files(name):
    """The model and its settings, downloaded once by name."""
    from huggingface_hub import hf_hub_download

    lang, speaker, quality = name.split("-")
    folder = "%s/%s/%s/%s" % (lang.split("_")[0], lang, speaker, quality)
    return [hf_hub_download("rhasspy/piper-voices", "%s/%s%s" % (folder, name, ext), cache_dir=CACHE)
            for ext in (".onnx", ".onnx.json")]


def speak(job):
    import onnxruntime
    from piper import PiperConfig, PiperVoice, SynthesisConfig
    import json

    model, config_path, espeak, out, scale, seed, text = job
    with open(config_path, encoding="utf-8") as f:
        config = PiperConfig.from_dict(json.load(f))
    if espeak:
        config.espeak_voice = espeak
    onnxruntime.set_seed(seed)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1
    options.inter_op_num_threads = 1
    voice = PiperVoice(config=config, session=onnxruntime.InferenceSession(
        model, sess_options=options, providers=["CPUExecutionProvider"]))
    syn = SynthesisConfig(length_scale=scale)  # the voice's own noise settings
    with wave.open(out, "wb") as w:
        w.setframerate(config.sample_rate)
        w.setsampwidth(2)
        w.setnchannels(1)
        for chunk in voice.synthesize(text, syn_config=syn):
            w.writeframes(chunk.audio_int16_bytes)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--voice", default=VOICE)
    ap.add_argument("--espeak", help="espeak-ng's language for the phonemes (default: the voice's own)")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = ap.parse_args()
    model, config = voice_files(args.voice)
    jobs = []
    for line in sys.stdin:
        line = line.rstrip("\n")
        if not line:
            continue
        out, scale, seed, text = line.split("\t", 3)
        jobs.append((model, config, args.espeak, out, float(scale), int(seed), text))
    with Pool(args.jobs) as pool:
        for _ in pool.imap_unordered(speak, jobs):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The levels and lengths of voice folders laid out like data/voice/, a row a kind of clip.

Usage: tools/voice-stats.py DIR...     (tools/voice-stats.py data/voice data/languages/es/voice)

Prints a Markdown table, per folder and kind: the clips, their lengths (shortest, median,
longest, with the air after letters and words), the RMS over the speech (median and
lowest; for a letter or a word without its last 0.11 s, the air the generators add after
it, as they level it), the highest peak after decoding, and how many clips reach full scale
(clipped). Needs sox.
"""
import os
import re
import statistics
import subprocess
import sys

KINDS = ("letters", "words", "praise", "tryagain", "guide", "lines")


def stats(path, trim=None):
    args = ["sox", path, "-n"] + (["trim", "0", "%.3f" % trim] if trim else []) + ["stats"]
    text = subprocess.run(args, capture_output=True, text=True, check=True).stderr
    return {k: float(v) for k, v in re.findall(r"^(RMS lev dB|Pk lev dB|Length s)\s+(-?[\d.]+)", text, re.M)}


def main(dirs):
    if not dirs:
        print(__doc__, file=sys.stderr)
        return 2
    print("| folder | kind | clips | length s (min / median / max) | RMS dBFS (median / lowest) | peak dBFS (highest) | clipped |")
    print("|---|---|---|---|---|---|---|")
    for d in dirs:
        for kind in KINDS:
            folder = os.path.join(d, kind)
            if not os.path.isdir(folder):
                continue
            lens, rms, peaks = [], [], []
            for name in sorted(os.listdir(folder)):
                if not name.endswith(".ogg"):
                    continue
                whole = stats(os.path.join(folder, name))
                length = whole["Length s"]
                padded = kind in ("letters", "words") and length > 0.3
                speech = stats(os.path.join(folder, name), length - 0.11 if padded else None)
                lens.append(length)
                rms.append(speech["RMS lev dB"])
                peaks.append(whole["Pk lev dB"])
            if not lens:
                continue
            print("| %s | %s | %d | %.2f / %.2f / %.2f | %.1f / %.1f | %.1f | %d |" % (
                d, kind, len(lens), min(lens), statistics.median(lens), max(lens),
                statistics.median(rms), min(rms), max(peaks), sum(p >= -0.01 for p in peaks)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env bash
# Renders the background music into data/music/: intro.ogg (played once) and loop.ogg
# (repeated for as long as the game runs), from our own tune in tools/make-midi.py.
#
# Packages this generator needs (the build and the game do not):
#   python3 fluidsynth fluid-soundfont-gm sox libsox-fmt-base vorbis-tools
# For regenerating the assets:
#   apt-get install python3 fluidsynth fluid-soundfont-gm sox libsox-fmt-base vorbis-tools
#
# Why the loop has no seam: the tune is rendered in one take as intro + loop x3, and
# loop.ogg is exactly the middle copy, cut at sample level. Its first samples already
# hold the reverb and the ringing notes of the loop's own last bars (from the copy
# before), so its end joins its start as if it had never stopped. The intro ends with
# the same last two bars, so intro -> loop joins the same way. Chorus is off because its
# wobble would differ between copies; the loop length is a whole number of the
# synthesiser's 64-sample blocks, so every copy is rendered identically.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/data/music"
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=44100
peak_db=-12   # loudest sample of the loop; the voice clips sit far above the music

for tool in python3 fluidsynth sox soxi oggenc; do
  command -v "$tool" >/dev/null || { echo "make-music: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
[ -f "$soundfont" ] || { echo "make-music: $soundfont is missing (fluid-soundfont-gm)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

read -r bpm intro_beats loop_beats copies < <(python3 "$root/tools/make-midi.py" "$work/take.mid")
beat=$(( rate * 60 / bpm ))
[ $(( rate * 60 % bpm )) -eq 0 ] || { echo "make-music: $bpm beats a minute is not a whole number of samples a beat" >&2; exit 1; }
intro=$(( intro_beats * beat ))
loop=$(( loop_beats * beat ))
[ $(( loop % 64 )) -eq 0 ] || { echo "make-music: the loop is not a whole number of 64-sample blocks" >&2; exit 1; }
[ "$copies" -ge 3 ] || { echo "make-music: the take needs at least three copies of the loop" >&2; exit 1; }

# Float output: no dither noise that would differ from one copy to the next.
fluidsynth -n -i -q -r "$rate" -g 0.5 \
  -o synth.chorus.active=0 -o synth.reverb.active=1 \
  -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.8 -o synth.reverb.level=0.6 \
  -o audio.file.format=float -o audio.file.type=wav \
  -F "$work/take.wav" "$soundfont" "$work/take.mid" >/dev/null

sox -R -V1 "$work/take.wav" "$work/intro.wav" trim 0s "${intro}s"
sox -R -V1 "$work/take.wav" "$work/loop.wav" trim "$(( intro + loop ))s" "${loop}s"

# The seam check: what follows the loop in the take must be what the loop starts with,
# and what follows the intro in the take must be close to it too.
python3 - "$work/take.wav" "$intro" "$loop" <<'PY'
import math, struct, sys, wave
path, intro, loop = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
raw = open(path, "rb").read()
# A float WAV: find the data chunk by hand (the wave module reads only integer PCM).
at, channels, data = 12, 2, None
while at + 8 <= len(raw):
    cid, size = raw[at:at + 4], struct.unpack("<I", raw[at + 4:at + 8])[0]
    if cid == b"fmt ":
        channels = struct.unpack("<H", raw[at + 10:at + 12])[0]
    if cid == b"data":
        data = raw[at + 8:at + 8 + size]
        break
    at += 8 + size + (size & 1)
n = 4096
def frames(start):
    return struct.unpack("<%df" % (n * channels), data[start * 4 * channels:(start + n) * 4 * channels])
loop_start, after_loop, after_intro = frames(intro + loop), frames(intro + 2 * loop), frames(intro)
peak = max(abs(x) for x in loop_start) or 1e-9
def db(a, b):
    d = max(abs(x - y) for x, y in zip(a, b))
    return 20 * math.log10(max(d, 1e-12) / peak)
wrap, join = db(loop_start, after_loop), db(loop_start, after_intro)
print("make-music: loop end -> start differs by %.1f dB, intro -> loop by %.1f dB (below the music's peak)" % (wrap, join))
if wrap > -60:
    sys.exit("make-music: the loop does not join itself cleanly")
PY

# One gain for both clips, so the intro and the loop are equally loud.
pk="$(sox "$work/loop.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')"
gain="$(awk -v t="$peak_db" -v p="$pk" 'BEGIN { printf "%.2f", t - p }')"
mkdir -p "$out"
for clip in intro loop; do
  sox -R -V1 "$work/$clip.wav" -b 16 "$work/$clip-16.wav" vol "$gain" dB
  oggenc -Q -q 4 --serial 2 -o "$out/$clip.ogg" "$work/$clip-16.wav"
done

for clip in intro loop; do
  f="$out/$clip.ogg"
  sox "$f" -n 2>/dev/null || { echo "make-music: $f does not decode" >&2; exit 1; }
  printf 'make-music: %-9s %6.3f s, %s samples, peak %s dB, RMS %s dB\n' "$clip.ogg" "$(soxi -D "$f")" "$(soxi -s "$f")" \
    "$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')" "$(sox "$f" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')"
done
[ "$(soxi -s "$out/loop.ogg")" -eq "$loop" ] || { echo "make-music: loop.ogg is not exactly $loop samples" >&2; exit 1; }

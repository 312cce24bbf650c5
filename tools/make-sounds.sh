#!/usr/bin/env bash
# Makes the game's few sounds that are not speech, into data/sounds/: the ring of each
# star as it lands on a won level's end panel, a note higher for each (C6, E6, G6: a
# major chord when all three land). A soft bell: two sine partials, a quick attack and a
# long decay, as loud as the voice clips (about -18 dBFS RMS), Ogg Vorbis.
#
# Packages this generator needs (the build and the game do not):
#   sox libsox-fmt-base vorbis-tools
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/data/sounds"
for tool in sox oggenc; do
  command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

star() {  # star N FREQUENCY
  sox -n -r 44100 -b 16 -c 1 "$work/a.wav" synth 0.9 sine "$2" fade q 0.005 0.9 0.85
  sox -n -r 44100 -b 16 -c 1 "$work/b.wav" synth 0.9 sine "$(echo "$2 * 2.76" | bc -l)" fade q 0.003 0.5 0.48 vol 0.25
  sox -m "$work/a.wav" "$work/b.wav" "$work/star.wav" norm -10 fade q 0 0.9 0.6
  oggenc --quiet --quality 4 --resample 44100 -o "$out/star-$1.ogg" "$work/star.wav"
}
star 1 1046.50
star 2 1318.51
star 3 1567.98

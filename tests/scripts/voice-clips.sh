#!/usr/bin/env bash
# The shipped clips as the presentation and the screens play them: every line the
# catalogue says is spoken has its clip; every letter and word clip decodes, starts on its
# sound and carries the air after it (the presentation plays the next clip a frame after
# one ends, so that silence is the child's pause between sounds); no clip comes within
# 0.5 dB of full scale. Skipped (77) without sox.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v sox >/dev/null || { echo "no sox: skipped"; exit 77; }
voice=$root/data/voice
fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

while IFS=$'\t' read -r clip text; do
  [ -f "$voice/$clip.ogg" ] || bad "no clip $clip.ogg for \"$text\""
done < <(python3 "$root/tools/spoken_lines.py")

# Lead: silence before the first 10 ms within 40 dB of the clip's loudest; tail: after
# the last. sox prints one RMS level per 10 ms window.
edges() {  # edges CLIP -> "LEAD_MS TAIL_MS PEAK_DB"
  sox "$1" -t raw -r 8000 -e signed -b 16 -c 1 - 2>/dev/null | python3 -c '
import array, math, sys
s = array.array("h", sys.stdin.buffer.read())
w = 80
rms = [math.sqrt(sum(x * x for x in s[i:i + w]) / w) for i in range(0, len(s) - w + 1, w)]
top = max(rms)
on = [i for i, r in enumerate(rms) if r > top / 100]
print(on[0] * 10, (len(rms) - 1 - on[-1]) * 10)'
}
checked=0
for clip in "$voice"/letters/*.ogg "$voice"/words/*.ogg; do
  name=${clip#"$voice"/}
  if ! read -r lead tail < <(edges "$clip"); then bad "$name does not decode"; continue; fi
  [ "$lead" -le 60 ] || bad "$name starts ${lead} ms before its sound (at most 60)"
  [ "$tail" -ge 100 ] || bad "$name has ${tail} ms of air after its sound (at least 100)"
  checked=$((checked + 1))
done
for clip in "$voice"/*/*.ogg; do
  peak=$(sox "$clip" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  awk -v p="$peak" 'BEGIN { exit !(p < -0.5) }' || bad "${clip#"$voice"/} peaks at $peak dBFS"
done
[ "$fail" = 0 ] || exit 1
echo "voice clips: $checked letters and words with their air, every spoken line's clip, peaks under -0.5 dBFS"

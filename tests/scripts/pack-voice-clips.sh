#!/usr/bin/env bash
# The language packs' clips, held to what English's are: every letter, word and spoken line
# a pack's texts name (tools/pack_clips.py) has its clip in the pack's voice/, and no clip
# is there that none names; each decodes as 44.1 kHz mono Ogg, a letter or a word starts
# on its sound and carries the air after it, every clip is levelled near -18 dBFS RMS and
# peaks under -0.5 dBFS. A pack without voice/ or its texts is skipped; none at all, or no
# sox, skips the test (77).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v sox >/dev/null || { echo "no sox: skipped"; exit 77; }
fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

packs=0
report=""
for pack in "$root"/data/languages/*/; do
  pack=${pack%/}
  voice=$pack/voice
  [ -d "$voice" ] || continue
  code=${pack##*/}
  # Clips made before their pack's texts arrived are checked once the texts are there.
  [ -f "$pack/alphabet.txt" ] && [ -f "$pack/words.txt" ] && [ -f "$pack/messages.po" ] || continue
  packs=$((packs + 1))
  named=$(mktemp)
  python3 "$root/tools/pack_clips.py" "$pack" | cut -f1 | sort > "$named"
  (cd "$voice" && find . -name '*.ogg' | sed 's|^\./||; s|\.ogg$||' | sort) > "$named.have"
  while read -r clip; do bad "$code: no clip $clip.ogg"; done < <(comm -23 "$named" "$named.have")
  while read -r clip; do bad "$code: $clip.ogg is named by none of the pack's texts"; done < <(comm -13 "$named" "$named.have")
  rm -f "$named" "$named.have"
  # One listener for the whole pack: each clip decoded once by sox at its own rate.
  result=$(python3 - "$voice" "$code" <<'PY'
import array, glob, math, os, re, subprocess, sys

voice, code = sys.argv[1:3]
n = 0
for clip in sorted(glob.glob(os.path.join(voice, "*", "*.ogg"))):
    name = "%s/%s" % (code, os.path.relpath(clip, voice))
    info = subprocess.run(["soxi", clip], capture_output=True, text=True)
    raw = subprocess.run(["sox", clip, "-t", "raw", "-e", "signed", "-b", "16", "-"], capture_output=True)
    if info.returncode or raw.returncode:
        print("FAIL: %s does not decode" % name)
        continue
    rate = int(re.search(r"^Sample Rate\s*:\s*(\d+)", info.stdout, re.M).group(1))
    channels = int(re.search(r"^Channels\s*:\s*(\d+)", info.stdout, re.M).group(1))
    if (rate, channels) != (44100, 1):
        print("FAIL: %s is %d Hz, %d channels (44100 Hz mono, as English's)" % (name, rate, channels))
        continue
    s = array.array("h", raw.stdout)
    peak = 20 * math.log10(max(1, max(abs(x) for x in s)) / 32768)
    rms = 20 * math.log10(math.sqrt(sum(x * x for x in s) / len(s)) / 32768 + 1e-12)
    if peak >= -0.5:
        print("FAIL: %s peaks at %.2f dBFS" % (name, peak))
    # Over the whole clip, the air after a letter or a word included: English's lie between
    # -25 and -18 dBFS so.
    if not -28 < rms < -16:
        print("FAIL: %s is at %.1f dBFS RMS" % (name, rms))
    kind = os.path.basename(os.path.dirname(clip))
    if kind in ("letters", "words"):
        # Lead: silence before the first 10 ms within 40 dB of the clip's loudest; tail:
        # after the last.
        w = rate // 100
        levels = [math.sqrt(sum(x * x for x in s[i:i + w]) / w) for i in range(0, len(s) - w + 1, w)]
        top = max(levels)
        on = [i for i, r in enumerate(levels) if r > top / 100]
        lead, tail = on[0] * 10, (len(levels) - 1 - on[-1]) * 10
        if lead > 60:
            print("FAIL: %s starts %d ms before its sound (at most 60)" % (name, lead))
        if tail < 100:
            print("FAIL: %s has %d ms of air after its sound (at least 100)" % (name, tail))
    n += 1
print(n)
PY
)
  n=${result##*$'\n'}
  if [ "$n" != "$result" ]; then echo "${result%$'\n'*}" >&2; fail=1; fi
  report="$report $code:$n"
done
[ "$packs" -gt 0 ] || { echo "no pack has clips: skipped"; exit 77; }
[ "$fail" = 0 ] || exit 1
echo "pack voice clips:$report, each named by its pack, levelled, with its air"

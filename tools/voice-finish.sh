#!/usr/bin/env bash
# The processing every voice clip goes through, shared by tools/make-voices.sh (English)
# and tools/make-pack-voices.sh (the language packs): sourced, it defines trim and
# finish and exports them for workers started with bash -c. finish reads $work (raw/ in,
# done/ out), $target_rms and $pad_after. tools/VOICES.md says why each step is there.

# Trims the silence around the speech: from 20 ms before the first 5 ms that come within
# 50 dB of the loudest to 60 ms after the last, so that a final burst (the t of "boat")
# and a vowel's fading end ("cow") stay whole. A letter or a word is one utterance: the
# voice sometimes breathes, murmurs or babbles after a lone syllable, and that is cut away;
# a stop's closure is never 300 ms long.
trim() {  # trim IN.wav OUT.wav letters|words|lines
  python3 - "$@" <<'PY'
import array, math, sys, wave

src, dst, kind = sys.argv[1:4]
with wave.open(src) as w:
    params = w.getparams()
    s = array.array("h", w.readframes(w.getnframes()))
rate = params.framerate
win = rate // 200
rms = [math.sqrt(sum(x * x for x in s[i:i + win]) / win) + 1e-9 for i in range(0, len(s) - win, win)]
top = max(rms)
loud = [i for i, r in enumerate(rms) if r > top * 10 ** (-50 / 20)]
if kind != "lines":
    # The speech: windows within 35 dB of the loudest (the voice's breath and murmur lie
    # lower). The utterance ends where 300 ms go by without any; what is quieter is kept
    # for 120 ms after its last speech, as a sound fades out.
    speech = [i for i, r in enumerate(rms) if r > top * 10 ** (-35 / 20)]
    end = next((n for n in range(1, len(speech)) if speech[n] - speech[n - 1] > 300 // 5), len(speech))
    loud = [i for i in loud if i <= speech[end - 1] + 120 // 5]
a = max(0, loud[0] * win - rate * 20 // 1000)
b = min(len(s), (loud[-1] + 1) * win + rate * 60 // 1000)
with wave.open(dst, "wb") as w:
    w.setparams(params)
    w.writeframes(s[a:b].tobytes())
PY
}

# Clean, level, pad and encode one clip: raw/KIND--NAME.wav -> done/KIND--NAME.ogg.
target_rms=-18  # dBFS over the speech (before the air after it), the same for every clip
finish() {  # finish RAW.wav
  local in="$1" base tmp pad=()
  base="$(basename "$in" .wav)"
  tmp="$work/tmp/$base/clip"
  mkdir -p "$work/tmp/$base"
  trim "$in" "$tmp-cut.wav" "${base%%--*}"
  # Rumble off, and a touch of presence for small speakers.
  sox -R "$tmp-cut.wav" -c 1 -b 32 "$tmp-clean.wav" gain -6 rate 44100 highpass 70 equalizer 3200 1.0q +2
  # Levelled by its RMS, a clip's sharpest peaks (the voice's glottal pulses stand 20 dB
  # over its RMS) would pass full scale. A quick compressor that looks 2 ms ahead takes
  # what would lie above -12 dBFS down 4 to 1 and lets go within 30 ms, so no peak is
  # squared off by a limiter; should one still come within 1 dB of full scale (Vorbis adds
  # up to half a dB), the clip is left that much quieter.
  local pass rms peak gain knee
  for pass in 1 2; do
    read -r rms peak < <(sox "$tmp-clean.wav" -n stats 2>&1 |
      awk '/^RMS lev dB/ {r = $4} /^Pk lev dB/ {p = $4} END {print r, p}')
    gain="$(awk -v t="$target_rms" -v r="$rms" -v p="$peak" 'BEGIN { g = t - r; if (p + g > -1) g = -1 - p; printf "%.2f", g }')"
    [ "$pass" = 2 ] && break
    gain="$(awk -v t="$target_rms" -v r="$rms" 'BEGIN { printf "%.2f", t - r }')"
    # sox takes the curve's points at or under 0 dB: from the knee k on, a quarter of a dB
    # out for a dB in, to where the input is 0 dB.
    knee="$(awk -v g="$gain" 'BEGIN { k = -12 - g; if (k < 0) printf "-90,-90,%.2f,%.2f,0,%.2f", k, k, 0.75 * k }')"
    [ -n "$knee" ] || continue
    sox -R "$tmp-clean.wav" "$tmp-knee.wav" compand 0.0005,0.03 "$knee" 0 -90 0.002
    mv "$tmp-knee.wav" "$tmp-clean.wav"
  done
  case "$base" in letters--* | words--*) pad=(pad 0 "$pad_after") ;; esac
  # Short fades so a clip never starts or stops with a click.
  sox -R -V1 "$tmp-clean.wav" -b 16 "$tmp-level.wav" vol "$gain" dB fade t 0.003 0 0.03 "${pad[@]}"
  oggenc -Q -q 4 --serial 1 -o "$work/done/$base.ogg" "$tmp-level.wav"
  rm -rf "$work/tmp/$base"
}
export -f finish trim
export work target_rms pad_after

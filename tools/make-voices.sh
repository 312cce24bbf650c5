#!/usr/bin/env bash
# Speaks every clip the game plays into data/voice/: one per word of data/words.txt,
# one per letter name, and the praise and try-again clips. tools/VOICES.md says why
# this voice and these settings.
#
# Packages this generator needs (the build and the game do not):
#   festival festvox-us-slt-hts sox libsox-fmt-base vorbis-tools python3
# For regenerating the assets:
#   apt-get install festival festvox-us-slt-hts sox libsox-fmt-base vorbis-tools python3
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
words_file="$root/data/words.txt"
out="$root/data/voice"
for tool in festival sox soxi oggenc python3; do
  command -v "$tool" >/dev/null || { echo "make-voices: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
[ -d /usr/share/festival/voices/us/cmu_us_slt_arctic_hts ] || { echo "make-voices: festvox-us-slt-hts is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/raw"

# A slightly slower voice than the default, so young children hear every sound; the letter
# names slower still, except the three syllables of "double-you", which would run too long.
base_rate=0.85
letter_rate=0.75

# The letter names, as festival phones: a lone "a" would otherwise be the article "uh".
declare -A letter_phones=(
  [a]="ey" [b]="b iy" [c]="s iy" [d]="d iy" [e]="iy" [f]="eh f" [g]="jh iy"
  [h]="ey ch" [i]="ay" [j]="jh ey" [k]="k ey" [l]="eh l" [m]="eh m" [n]="eh n"
  [o]="ow" [p]="p iy" [q]="k y uw" [r]="aa r" [s]="eh s" [t]="t iy" [u]="y uw"
  [v]="v iy" [w]="d ah b ax l y uw" [x]="eh k s" [y]="w ay" [z]="z iy"
)

# Praise is brighter (higher) than the rest; try-again is calm (barely raised) and short.
#          file name          rate  pitch(semitones)  text
praise=(
  "great            0.95  2.0  Great!"
  "well-done        0.90  2.0  Well done!"
  "yes              0.95  2.5  Yes!"
  "you-did-it       0.95  2.0  You did it!"
)
tryagain=(
  "try-again        0.90  0.5  Try again!"
  "oops-try-again   0.92  0.5  Oops, try again!"
)
# What to do, said when the word comes back with its gaps: calm and clear, as slow as words.
guide=(
  "which-letter     0.85  0.5  Which letter is missing?"
  "find-letters     0.85  0.5  Find the missing letters!"
)

words=()
while read -r scene word _; do
  [[ -z "$scene" || "$scene" == \#* ]] && continue
  [[ "$word" =~ ^[a-z]+$ ]] || { echo "make-voices: bad word '$word' in $words_file" >&2; exit 1; }
  words+=("$word")
done < "$words_file"
[ ${#words[@]} -gt 0 ] || { echo "make-voices: no words in $words_file" >&2; exit 1; }

# One festival run speaks everything: each clip is (say TEXT FILE RATE PITCH).
scm="$work/speak.scm"
{
  echo '(voice_cmu_us_slt_arctic_hts)'
  echo '(define base_params hts_engine_params)'
  echo '(define (say txt file rate pitch)'
  echo '  (set! hts_engine_params (append base_params (list (list "-r" rate) (list "-fm" pitch))))'
  echo '  (utt.save.wave (utt.synth (eval (list (quote Utterance) (quote Text) txt))) file (quote riff)))'
  for l in {a..z}; do
    echo "(lex.add.entry '(\"zzletter$l\" n (((${letter_phones[$l]}) 1))))"
    rate=$letter_rate; [ "$l" = w ] && rate=$base_rate
    echo "(say \"zzletter$l\" \"$work/raw/letters-$l.wav\" $rate 0.0)"
  done
  for w in "${words[@]}"; do echo "(say \"$w\" \"$work/raw/words-$w.wav\" $base_rate 0.0)"; done
  for entry in "${praise[@]}"; do
    read -r name rate pitch text <<<"$entry"
    echo "(say \"$text\" \"$work/raw/praise-$name.wav\" $rate $pitch)"
  done
  for entry in "${tryagain[@]}"; do
    read -r name rate pitch text <<<"$entry"
    echo "(say \"$text\" \"$work/raw/tryagain-$name.wav\" $rate $pitch)"
  done
  for entry in "${guide[@]}"; do
    read -r name rate pitch text <<<"$entry"
    echo "(say \"$text\" \"$work/raw/guide-$name.wav\" $rate $pitch)"
  done
} > "$scm"
festival --batch "$scm"

# Cuts the silence around the speech at 50 dB below its loudest 5 ms, keeping a little air
# so that soft onsets and final bursts (the b of "bee", the t of "goat") survive. With a
# third argument of "letter" it also raises what comes before the vowel by 10 dB: the
# voice makes the p of "pee" and the b of "bee" faint, and a louder consonant is what
# tells "bee", "dee", "pee" and "ee" apart.
trim() {
  python3 - "$1" "$2" "${3:-}" <<'PY'
import array, math, sys, wave
src, dst, kind = sys.argv[1], sys.argv[2], sys.argv[3]
with wave.open(src) as w:
    rate, frames = w.getframerate(), w.readframes(w.getnframes())
    params = w.getparams()
s = array.array("h", frames)
win = rate // 200
rms = [math.sqrt(sum(x * x for x in s[i:i + win]) / win) + 1e-9 for i in range(0, len(s) - win, win)]
top = max(rms)
loud = [i for i, r in enumerate(rms) if r > top * 10 ** (-50 / 20)]
first = max(0, loud[0] * win - rate * 20 // 1000)
last = min(len(s), (loud[-1] + 1) * win + rate * 40 // 1000)
if kind == "letter":
    vowel = next(i for i, r in enumerate(rms) if r > top * 10 ** (-20 / 20)) * win
    ramp = rate // 100
    boost = 10 ** (10 / 20)
    for i in range(first, vowel):
        g = boost if i < vowel - ramp else 1 + (boost - 1) * (vowel - i) / ramp
        s[i] = max(-32768, min(32767, int(s[i] * g)))
with wave.open(dst, "wb") as w:
    w.setparams(params)
    w.writeframes(s[first:last].tobytes())
PY
}

# Clean, trim, level and encode one clip: in.wav -> out.ogg.
target_rms=-18   # dBFS, the same for every clip; a limiter keeps raised peaks under 0 dBFS
finish() {  # finish IN.wav OUT.ogg [letter]
  local in="$1" dest="$2" kind="${3:-}" rms gain
  # Rumble off, and a touch of presence for small speakers.
  sox -R "$in" -r 44100 -c 1 -b 16 "$work/clean.wav" highpass 70 equalizer 3200 1.0q +2 norm -1
  trim "$work/clean.wav" "$work/trimmed.wav" "$kind"
  rms="$(sox "$work/trimmed.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')"
  gain="$(awk -v t="$target_rms" -v r="$rms" 'BEGIN { printf "%.2f", t - r }')"
  # Short fades so a clip never starts or stops with a click.
  local limiter=()
  awk -v g="$gain" 'BEGIN { exit !(g > 0) }' && limiter=(0.05)
  sox -R -V1 "$work/trimmed.wav" "$work/level.wav" vol "$gain" dB "${limiter[@]}" fade t 0.004 0 0.025
  oggenc -Q -q 4 --serial 1 -o "$dest" "$work/level.wav"
}

rm -rf "$out/words" "$out/letters" "$out/praise" "$out/tryagain" "$out/guide"
mkdir -p "$out/words" "$out/letters" "$out/praise" "$out/tryagain" "$out/guide"
for f in "$work"/raw/*.wav; do
  base="$(basename "$f" .wav)"
  kind=""; [ "${base%%-*}" = letters ] && kind=letter
  finish "$f" "$out/${base%%-*}/${base#*-}.ogg" "$kind"
done

# Every clip must decode and be short enough for the game's timing.
status=0
check() {
  local dir="$1" max="$2" f len
  for f in "$out/$dir"/*.ogg; do
    if ! sox "$f" -n 2>/dev/null; then echo "make-voices: $f does not decode" >&2; status=1; continue; fi
    len="$(soxi -D "$f")"
    if ! awk -v l="$len" -v m="$max" 'BEGIN { exit !(l > 0.15 && l <= m) }'; then
      echo "make-voices: $f lasts ${len}s (expected 0.15 to ${max}s)" >&2; status=1
    fi
  done
  printf '%-9s %3d clips, %s\n' "$dir" "$(ls "$out/$dir" | wc -l)" \
    "$(for f in "$out/$dir"/*.ogg; do soxi -D "$f"; done | sort -n | awk '{a[NR]=$1} END {printf "%.2f-%.2f s", a[1], a[NR]}')"
}
# "double-you" is three syllables, so the letters get a little more room than 0.8 s.
check words 1.25
check letters 1.0
check praise 1.4
check tryagain 1.5
check guide 2.5
exit $status

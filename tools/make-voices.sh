#!/usr/bin/env bash
# Speaks every clip the game plays into data/voice/: one per word of data/words.txt,
# one per letter name, the praise, try-again and guidance clips. tools/VOICES.md says why
# this voice and these settings, and how they were measured (tools/recognise-voices.py).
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

# Letters and words are spoken at the end of a short phrase and cut back out of it: said
# alone, the voice rushes a lone syllable and blurs its vowel ("gee" comes out close to
# "jay"); at the end of a phrase it gets a full, falling, final syllable. "{}" is the
# letter or word. Every clip is: carrier|rate (festival's rate: above 1 is quicker).
letter_say="The letter {}.|0.7"
word_say="The word {}.|1.1"

# The letter names, as festival phones: a lone "a" would otherwise be the article "uh".
# The s is held a little longer ("esss"), so that its hiss is heard and not taken for an f.
declare -A letter_phones=(
  [a]="ey" [b]="b iy" [c]="s iy" [d]="d iy" [e]="iy" [f]="eh f" [g]="jh iy"
  [h]="ey ch" [i]="ay" [j]="jh ey" [k]="k ey" [l]="eh l" [m]="eh m" [n]="eh n"
  [o]="ow" [p]="p iy" [q]="k y uw" [r]="aa r" [s]="eh s s" [t]="t iy" [u]="y uw"
  [v]="v iy" [w]="d ah b ax l y uw" [x]="eh k s" [y]="w ay" [z]="z iy"
)
# Letters that come out clearer at another rate, or after "and" (where "ar" keeps its r);
# the three syllables of "double-you" a little quicker, so that it does not drag.
# tools/VOICES.md has the measurements.
declare -A letter_say_for=(
  [d]="The letter {}.|0.6"
  [h]="The letter {}.|0.9"
  [o]="The letter {} is round.|0.7"
  [p]="The letter {}.|0.75"
  [r]="And {}.|0.8"
  [s]="The letter {}.|0.75"
  [w]="The letter {}.|0.9"
)
# The voice colours the "ee" after its "j" sound towards "ay" in every phrase, so "gee"
# is its own "j" sound followed by the "ee" of a lone letter e, said in this phrase.
declare -A letter_vowel_from=([g]="And {}.|0.9")

# Words the voice blurs in the usual phrase, said in one where they come out clear; a few
# before a comma or in the middle of a phrase, where their vowel does not trail off.
declare -A word_say_for=(
  [boat]="The {}, please.|1.0"
  [bun]="She said {}.|1.1"
  [bus]="{}.|1.1"
  [cow]="The {}, please.|1.0"
  [drum]="The {} is big.|1.0"
  [fig]="A {}.|1.1"
  [fish]="Look, a {}!|1.1"
  [gold]="She said {}.|1.1"
  [lime]="She said {}.|1.1"
  [moon]="Look, a {}!|1.2"
  [nut]="A {}.|1.1"
  [pan]="She said {}.|1.1"
  [pig]="The {}, please.|1.0"
  [ship]="My {}, look!|1.0"
  [whale]="The {} is big.|1.0"
)

# Praise is said with an exclamation, which the voice says brighter; try-again is short so
# a wrong tap does not hold the child up; the guidance is calm and unhurried. Praise never
# contains a word that could be heard as its opposite ("You did it!" is easily heard as
# "you didn't").
#          file name          rate  text
praise=(
  "great            0.95  Great!"
  "well-done        0.90  Well done!"
  "yes              0.95  Yes!"
  "hooray           0.95  Hooray!"
)
tryagain=(
  "try-again        0.90  Try again!"
  "oops-try-again   0.92  Oops, try again!"
)
guide=(
  "which-letter     0.95  Which letter is missing?"
  "find-letters     0.95  Find the missing letters!"
)

words=()
while read -r scene word _; do
  [[ -z "$scene" || "$scene" == \#* ]] && continue
  [[ "$word" =~ ^[a-z]+$ ]] || { echo "make-voices: bad word '$word' in $words_file" >&2; exit 1; }
  words+=("$word")
done < "$words_file"
[ ${#words[@]} -gt 0 ] || { echo "make-voices: no words in $words_file" >&2; exit 1; }

# One festival run speaks everything. (say TEXT FILE RATE TOKEN) saves the wave and, next
# to it in FILE.cut, where the word TOKEN (or else the last word) starts and ends, whether
# it ends the phrase, and where each sound ends, so the word can be cut out of its phrase.
scm="$work/speak.scm"
say_line() {  # say_line HOW TOKEN FILE: HOW is carrier|rate
  local carrier rate
  IFS='|' read -r carrier rate <<<"$1"
  echo "(say \"${carrier//\{\}/$2}\" \"$3\" $rate \"$2\")"
}
{
  echo '(voice_cmu_us_slt_arctic_hts)'
  echo '(define base_params hts_engine_params)'
  # Festival passes only the rate on to its HTS engine (a pitch option would be ignored).
  echo '(define (say txt file rate token)'
  echo '  (set! hts_engine_params (append base_params (list (list "-r" rate))))'
  echo '  (set! utt (utt.synth (eval (list (quote Utterance) (quote Text) txt))))'
  echo '  (set! words (utt.relation.items utt (quote Word)))'
  echo '  (set! last_word (nth (- (length words) 1) words))'
  echo '  (set! word last_word)'
  echo '  (mapcar (lambda (w) (if (string-equal (item.name w) token) (set! word w))) words)'
  echo '  (set! fd (fopen (string-append file ".cut") "w"))'
  echo '  (format fd "%f %f %d\n" (item.feat word "word_start") (item.feat word "word_end") (if (equal? word last_word) 1 0))'
  echo '  (mapcar (lambda (s) (format fd "%s %f\n" (item.name s) (item.feat s "end"))) (utt.relation.items utt (quote Segment)))'
  echo '  (fclose fd)'
  echo '  (utt.save.wave utt file (quote riff)))'
  for l in {a..z}; do
    echo "(lex.add.entry '(\"zzletter$l\" n (((${letter_phones[$l]}) 1))))"
    say_line "${letter_say_for[$l]:-$letter_say}" "zzletter$l" "$work/raw/letters-$l.wav"
  done
  for l in "${!letter_vowel_from[@]}"; do
    say_line "${letter_vowel_from[$l]}" zzlettere "$work/vowel-$l.wav"
  done
  for w in "${words[@]}"; do say_line "${word_say_for[$w]:-$word_say}" "$w" "$work/raw/words-$w.wav"; done
  for group in praise tryagain guide; do
    declare -n entries="$group"
    for entry in "${entries[@]}"; do
      read -r name rate text <<<"$entry"
      echo "(say \"$text\" \"$work/raw/$group-$name.wav\" $rate \"\")"
    done
  done
} > "$scm"
festival --batch "$scm"

# Cuts a letter or word out of its phrase (from the start of its first sound to a little
# after its last, so final bursts like the t of "goat" stay), optionally followed by the
# vowel of another clip, then trims the silence at 50 dB below its loudest 5 ms.
cut() {  # cut IN.wav OUT.wav word|phrase [VOWEL_FROM.wav]
  python3 - "$@" <<'PY'
import array, math, sys, wave

def load(path):
    with wave.open(path) as w:
        return w.getparams(), array.array("h", w.readframes(w.getnframes()))

def timings(path):
    with open(path + ".cut") as f:
        start, end, final = f.readline().split()
        segments = [(name, float(t)) for name, t in (line.split() for line in f)]
    return float(start), float(end), final == "1", segments

STOPS = {"b", "d", "g", "p", "t", "k", "jh", "ch"}
src, dst, kind = sys.argv[1:4]
vowel_from = sys.argv[4] if len(sys.argv) > 4 else None
params, s = load(src)
rate = params.framerate
tail = int(rate * 0.06)
if kind == "word":
    start, end, final, segments = timings(src)
    # A pause after the word (a comma) ends it as fully as the end of the phrase does.
    after = next((n for n, t in segments if t > end + 1e-6), "pau")
    final = final or after == "pau"
    # A word in the middle of its phrase ends where the next begins.
    first, last = int(start * rate), min(len(s), int(end * rate) + (tail if final else 0))
    if vowel_from:
        # Keep the first sound of this word and join the vowel of the other to it, with
        # a 5 ms cross-fade so the join does not click.
        onset_end = int(next(t for _, t in segments if t > start + 1e-6) * rate)
        _, v = load(vowel_from)
        vstart, vend, _, _ = timings(vowel_from)
        vowel = v[int(vstart * rate):min(len(v), int(vend * rate) + tail)]
        fade = rate // 200
        head = s[first:onset_end]
        for i in range(fade):
            g = i / fade
            head[len(head) - fade + i] = int(head[len(head) - fade + i] * (1 - g) + vowel[i] * g)
        s = head + vowel[fade:]
        first, last = 0, len(s)
    s = s[first:last]
    if not final:
        # Cut off mid-phrase, the word stops at full voice: let it die away instead.
        fade = min(len(s), rate // 20)
        for i in range(fade):
            s[len(s) - fade + i] = int(s[len(s) - fade + i] * (1 - i / fade))
    # A stop at the start begins with its closure, but its first few milliseconds still
    # carry the end of the phrase's last vowel: fade that in, so it does not click.
    name, end_t = next((n, t) for n, t in segments if t > start + 1e-6)
    if name in STOPS and not vowel_from:
        ramp = min(int(rate * 8 / 1000), len(s))
        for i in range(ramp):
            s[i] = int(s[i] * (i / ramp) ** 2)
win = rate // 200
rms = [math.sqrt(sum(x * x for x in s[i:i + win]) / win) + 1e-9 for i in range(0, len(s) - win, win)]
top = max(rms)
loud = [i for i, r in enumerate(rms) if r > top * 10 ** (-50 / 20)]
# Phrases keep a little air before them; a cut-out word starts right on its first sound.
before = 0 if kind == "word" else rate * 20 // 1000
a = max(0, loud[0] * win - before)
b = min(len(s), (loud[-1] + 1) * win + rate * 40 // 1000)
with wave.open(dst, "wb") as w:
    w.setparams(params)
    w.writeframes(s[a:b].tobytes())
PY
}

# Clean, level and encode one clip: in.wav -> out.ogg.
target_rms=-18  # dBFS, the same for every clip; a limiter keeps raised peaks under 0 dBFS
finish() {  # finish IN.wav OUT.ogg
  local in="$1" dest="$2" rms gain
  # Rumble off, and a touch of presence for small speakers.
  sox -R "$in" -r 44100 -c 1 -b 16 "$work/clean.wav" highpass 70 equalizer 3200 1.0q +2 norm -1
  rms="$(sox "$work/clean.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')"
  gain="$(awk -v t="$target_rms" -v r="$rms" 'BEGIN { printf "%.2f", t - r }')"
  local limiter=()
  awk -v g="$gain" 'BEGIN { exit !(g > 0) }' && limiter=(0.05)
  # Short fades so a clip never starts or stops with a click; the fade-in is only 1 ms, as a
  # cut-out word starts on its first sound and a longer one would blunt it.
  sox -R -V1 "$work/clean.wav" "$work/level.wav" vol "$gain" dB "${limiter[@]}" fade t 0.001 0 0.025
  oggenc -Q -q 4 --serial 1 -o "$dest" "$work/level.wav"
}

rm -rf "$out/words" "$out/letters" "$out/praise" "$out/tryagain" "$out/guide"
mkdir -p "$out/words" "$out/letters" "$out/praise" "$out/tryagain" "$out/guide"
for f in "$work"/raw/*.wav; do
  base="$(basename "$f" .wav)"
  group="${base%%-*}" name="${base#*-}"
  case "$group" in
    letters)
      vowel=()
      [ -n "${letter_vowel_from[$name]:-}" ] && vowel=("$work/vowel-$name.wav")
      cut "$f" "$work/cut.wav" word "${vowel[@]}" ;;
    words) cut "$f" "$work/cut.wav" word ;;
    *) cut "$f" "$work/cut.wav" phrase ;;
  esac
  finish "$work/cut.wav" "$out/$group/$name.ogg"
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

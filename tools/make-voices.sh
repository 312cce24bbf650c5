#!/usr/bin/env bash
# Speaks every clip the game plays into data/voice/: one per word of data/words.txt, one
# per letter name, and the lines of the catalogue's context "spoken" (praise, try-again,
# guidance and the screens' lines, tools/spoken_lines.py). tools/VOICES.md says why this
# voice and these settings, and how they were measured.
#
#   tools/make-voices.sh [--out DIR] [--words FILE] [--catalogue FILE] [--only letters|words|lines]
#                        [--voice NAME] [--espeak LANG] [--seed N] [--scale X] [--names "NAME ..."]
#
# --words reads another word list laid out like data/words.txt (SCENE WORD ...), --out
# writes to another folder (its words/ is emptied of clips of words no longer listed),
# --only makes one kind of clip and leaves the others alone. For trying settings:
# --voice speaks with another Piper voice (--espeak: the phonemes' language), --seed N
# makes take N of every clip (the tables' takes aside), --scale X says them at another
# pace, --names makes only the letters, words or lines named.
#
# The voice is Piper's en_US-john-medium (a US man), run by tools/piper-speak.py in the voice
# tools' virtual environment (tools/voice-venv.sh, which installs it once); its files are
# fetched by name into the tools' cache. The game ships the Ogg clips only.
# Besides that, this generator needs the Debian packages sox libsox-fmt-base vorbis-tools
# python3 python3-venv.
#
# Deterministic: every clip has its own seed for the model's noise (1 unless a table
# below says otherwise), so the same inputs give the same clips, byte for byte.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
words_file="$root/data/words.txt"
catalogue="$root/data/languages/en/messages.po"
out="$root/data/voice"
only=""
seed=1
try_take=""
try_scale=""
names=""
voice="en_US-john-medium"
# The phonemes the voice reads: espeak-ng's "en", the ones it was trained on (with "en-us"
# its short vowels come out as others: "hat" as "hate", "sock" as "sark"). The speaker is
# American; only z and r, whose "en" names are British ("zed", "ah"), are given their
# American phonemes.
espeak="en"
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --words) words_file="$2"; shift 2 ;;
    --catalogue) catalogue="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --voice) voice="$2"; shift 2 ;;
    --espeak) espeak="$2"; shift 2 ;;
    --seed) seed="$2"; try_take="$2"; shift 2 ;;
    --scale) try_scale="$2"; shift 2 ;;
    --names) names=" $2 "; shift 2 ;;
    *) echo "make-voices: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in sox soxi oggenc python3; do
  command -v "$tool" >/dev/null || { echo "make-voices: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
python="$("$root/tools/voice-venv.sh")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/raw" "$work/done"

# How fast the voice speaks (Piper's length scale: above 1 is slower). The letters and the
# words are said a little slower than the voice's reading pace, the lines slower still:
# they are for four-year-olds.
letter_scale=1.15
word_scale=1.15
line_scale=1.2

# A letter is said as its name, a sentence of its own ("B."), a word likewise ("Boat.");
# a text of its own where that came out blurred in every take.
declare -A letter_text=([r]="[[ˈɑːɹ]]." [z]="[[zˈiː]].")
# Words with an r after their vowel, said by their American phonemes: the voice's own
# "en" reading drops the r ("fork" heard as a rude word, "door" as "dar", "horse" as "huss").
# "Book." was heard as a rude word in every take; "Book!" is not.
declare -A word_text=([book]="Book!" [door]="[[dˈɔːɹ]]." [fork]="[[fˈɔɹk]]." [horse]="[[hˈɔɹs]]." [scarf]="[[skˈɑːɹf]].")
# A clip that came out blurred at seed 1 is another take of the same text (another seed
# of the model's noise), or said at another pace: "seed" or "seed scale". Each was chosen
# as the first take tools/recognise-voices.py heard right (tools/VOICES.md).
declare -A letter_take=([a]="3 1.0" [d]=2 [g]=4 [i]=3 [m]=2 [p]=2 [r]=3 [v]=7 [z]=2)
declare -A word_take=(
  [bag]=2 [boot]=4 [bun]=7 [bus]="2 1.0" [chair]=3 [cow]=5 [duck]=5 [fig]=2 [hand]=2 [mug]=2 [owl]=2 [tooth]=2
)
declare -A line_take=()
# Words of the lines the voice says by their phonemes (espeak-ng IPA, as Piper reads them
# in [[ ]]), where a listener hears the voice's own reading as another word: "forty-four"
# as "four to four". A mark after the word goes into the brackets (after them, espeak-ng
# would read "!" out as "exclamation").
declare -A say_as=([forty]="fˈɔːɹti")
spoken() {  # spoken TEXT: the text with the words of say_as replaced
  local text="$1" word
  for word in "${!say_as[@]}"; do
    text="$(sed -E "s/\\b${word}\\b([!?.,]?)/[[${say_as[$word]}\\1]]/Ig" <<<"$text")"
  done
  printf '%s' "$text"
}

# After each letter and after the word, the presentation plays the next clip one frame
# after this one ends; the silence at the end of the clip is what gives a child air
# between them: about 250 ms from the end of one sound to the start of the next.
pad_after=0.11

words=()
while read -r scene word _; do
  [[ -z "$scene" || "$scene" == \#* ]] && continue
  [[ "$word" =~ ^[a-z]+$ ]] || { echo "make-voices: bad word '$word' in $words_file" >&2; exit 1; }
  words+=("$word")
done < "$words_file"
[ ${#words[@]} -gt 0 ] || { echo "make-voices: no words in $words_file" >&2; exit 1; }

wants() { [ -z "$only" ] || [ "$only" = "$1" ]; }
job() {  # job KIND/NAME SCALE TAKE TEXT: one line of tools/piper-speak.py's list
  local take="${3%% *}" scale="$2"
  [[ "$3" == *" "* ]] && scale="${3#* }"
  if [ -n "$try_take" ]; then take="$try_take" scale="$2"; fi
  if [ -n "$try_scale" ]; then scale="$try_scale"; fi
  [ -z "$names" ] || [[ "$names" == *" ${1#*/} "* ]] || return 0
  printf '%s\t%s\t%s\t%s\n' "$work/raw/${1//\//--}.wav" "$scale" "$take" "$4"
}
{
  if wants letters; then
    for l in {a..z}; do
      job "letters/$l" "$letter_scale" "${letter_take[$l]:-$seed}" "${letter_text[$l]:-${l^^}.}"
    done
  fi
  if wants words; then
    for w in "${words[@]}"; do job "words/$w" "$word_scale" "${word_take[$w]:-$seed}" "${word_text[$w]:-${w^}.}"; done
  fi
  if wants lines; then
    while IFS=$'\t' read -r clip text; do
      job "$clip" "$line_scale" "${line_take[$clip]:-$seed}" "$(spoken "$text")"
    done < <(python3 "$root/tools/spoken_lines.py" "$catalogue")
  fi
} > "$work/jobs.txt"
"$python" "$root/tools/piper-speak.py" --voice "$voice" --espeak "$espeak" < "$work/jobs.txt"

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
ls "$work"/raw/*.wav | xargs -P 4 -I{} bash -c 'finish "$@"' _ {}

# Into place: a kind made now replaces that kind's clips, so a word taken off the list
# loses its clip.
replace() {  # replace KIND FOLDER...
  wants "$1" || return 0
  local kind="$1" dir f base
  shift
  for dir in "$@"; do rm -rf "${out:?}/$dir"; mkdir -p "$out/$dir"; done
  for f in "$work"/done/*.ogg; do
    base="$(basename "$f" .ogg)"
    dir="${base%%--*}"
    if [[ " $* " == *" $dir "* ]]; then mv "$f" "$out/$dir/${base#*--}.ogg"; fi
  done
}
mkdir -p "$out"
replace letters letters
replace words words
replace lines praise tryagain guide lines

# Every clip must decode and be short enough for the game's timing.
status=0
check() {
  local dir="$1" max="$2" f len
  [ -d "$out/$dir" ] || return 0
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
# With their air after them: "double-you" is three syllables, so the letters get a
# little more room.
check words 1.45
check letters 1.2
check praise 1.4
check tryagain 1.6
check guide 2.5
check lines 6.0
exit $status

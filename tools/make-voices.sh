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

# Trimmed, cleaned, levelled and encoded as every clip is (tools/voice-finish.sh).
source "$root/tools/voice-finish.sh"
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

#!/usr/bin/env bash
# Speaks every clip of a language pack into data/languages/CODE/voice/: one per letter of
# its alphabet.txt (by the letter's picture name, saying its said= text), one per word of
# its words.txt (by the word's picture= name) and the lines of its messages.po's context
# "spoken" (tools/spoken_lines.py), under the same names as English's data/voice/.
# tools/VOICES.md says which voice each language has, why, and how it was measured.
#
#   tools/make-pack-voices.sh --language CODE [--pack DIR] [--out DIR] [--only letters|words|lines]
#                             [--names "NAME ..."] [--voice ENGINE:VOICE] [--speed N] [--pitch N]
#                             [--plain]
#
# --pack reads the pack's text files from another folder (default data/languages/CODE),
# --out writes to another folder (default the pack's voice/; a kind made replaces that
# kind's clips), --only makes one kind of clip and leaves the others alone, --names only
# the clips named (a letter's picture name, a word's picture name or a line's clip name).
# For trying settings: --voice speaks with another voice (espeak-ng:VOICE[+VARIANT] or
# festival:VOICE), --speed and --pitch override the language's pace (espeak-ng's words a
# minute; festival's recorded voice has none) and pitch (espeak-ng's 0-99),
# --plain says every letter and word as written, without the respellings below.
#
# The voices are Debian's: espeak-ng (packages espeak-ng espeak-ng-data) and festival with
# festvox-ru. Besides them this generator needs sox libsox-fmt-base vorbis-tools python3.
# It is deterministic: neither synthesiser draws noise, and the Ogg serial is fixed, so the
# same pack gives the same clips, byte for byte.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
code=""
pack=""
out=""
only=""
names=""
try_voice=""
try_speed=""
try_pitch=""
plain=""
while [ $# -gt 0 ]; do
  case "$1" in
    --language) code="$2"; shift 2 ;;
    --pack) pack="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --names) names=" $2 "; shift 2 ;;
    --voice) try_voice="$2"; shift 2 ;;
    --speed) try_speed="$2"; shift 2 ;;
    --pitch) try_pitch="$2"; shift 2 ;;
    --plain) plain=1; shift ;;
    *) echo "make-pack-voices: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$code" ] || { echo "make-pack-voices: --language CODE is needed" >&2; exit 2; }
[ "$code" != en ] || { echo "make-pack-voices: English's clips are made by tools/make-voices.sh" >&2; exit 2; }
pack="${pack:-$root/data/languages/$code}"
out="${out:-$root/data/languages/$code/voice}"
wants() { [ -z "$only" ] || [ "$only" = "$1" ]; }
for f in letters:alphabet.txt words:words.txt lines:messages.po; do
  wants "${f%%:*}" || continue
  [ -f "$pack/${f#*:}" ] || { echo "make-pack-voices: $pack/${f#*:} is missing" >&2; exit 1; }
done

# Each language's voice, and its pace and pitch for the letters and words (the lines are
# said a little faster, at about the voice's reading pace). tools/VOICES.md has the
# comparisons these come from.
declare -A voice=()
declare -A speed=()
declare -A line_speed=()
declare -A pitch=()
# Spanish: espeak-ng's Latin American voice, as the pack's words are Latin America's
# (jugo, tina, suéter).
voice[es]="espeak-ng:es-419"
speed[es]=140
line_speed[es]=150
pitch[es]=50
voice[fr]="espeak-ng:fr"
speed[fr]=140
line_speed[fr]=150
pitch[fr]=50
# Russian: festival's recorded voice of a man (festvox-ru), at its own pace.
voice[ru]="festival:msu_ru_nsh_clunits"
speed[ru]=-
line_speed[ru]=-
engine_voice="${try_voice:-${voice[$code]:-}}"
[ -n "$engine_voice" ] || { echo "make-pack-voices: no voice for the language $code" >&2; exit 1; }
engine="${engine_voice%%:*}"
name="${engine_voice#*:}"
word_speed="${try_speed:-${speed[$code]}}"
lines_speed="${try_speed:-${line_speed[$code]}}"
word_pitch="${try_pitch:-${pitch[$code]:-50}}"

# What the synthesiser is given for a letter or a word whose written form it says wrong:
# "CODE:KIND/NAME" -> text.
declare -A respell=()
# Clips said faster than the voice's pace, by sox's tempo (pitch kept), where the voice
# has no pace of its own to set (festival's recorded Russian voice) and the clip would run
# past the game's timing: "CODE:KIND/NAME" -> factor. A try-again is over before the
# child's next tap counts.
declare -A tempo=([ru:tryagain/oops-try-again]=1.2)

for tool in sox soxi oggenc python3; do
  command -v "$tool" >/dev/null || { echo "make-pack-voices: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
case "$engine" in
  espeak-ng) command -v espeak-ng >/dev/null || { echo "make-pack-voices: espeak-ng is missing" >&2; exit 1; } ;;
  festival) command -v text2wave >/dev/null || { echo "make-pack-voices: festival is missing" >&2; exit 1; } ;;
  *) echo "make-pack-voices: unknown synthesiser $engine" >&2; exit 2 ;;
esac

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/raw" "$work/done"

# The jobs: raw WAV, pace, text; one a line, tab-separated.
{
  for kind in letters words lines; do
    wants "$kind" || continue
    while IFS=$'\t' read -r clip text; do
      [ -z "$names" ] || [[ "$names" == *" ${clip#*/} "* ]] || continue
      pace="$word_speed"
      [ "$kind" = lines ] && pace="$lines_speed"
      if [ -z "$plain" ] && [ -n "${respell[$code:$clip]:-}" ]; then text="${respell[$code:$clip]}"; fi
      # A letter or a word is a sentence of its own.
      [ "$kind" = lines ] || text="$text."
      printf '%s\t%s\t%s\t%s\n' "$work/raw/${clip//\//--}.wav" "$pace" "${tempo[$code:$clip]:-1}" "$text"
    done < <(python3 "$root/tools/pack_clips.py" "$pack" "$kind")
  done
} > "$work/jobs.txt"
[ -s "$work/jobs.txt" ] || { echo "make-pack-voices: no clips to make" >&2; exit 1; }

speak() {  # speak OUT.wav PACE TEMPO TEXT
  case "$engine" in
    espeak-ng)
      espeak-ng -v "$name" -s "$2" -p "$word_pitch" -w "$1" -- "$4" ;;
    festival)
      # A clunits voice joins recorded units at their own length: it has no pace to set.
      # Its utterance begins with a pause unit cut from the recordings, a quarter of a
      # second of the studio's air and breath within 50 dB of the speech, which the trim
      # would keep: the clip starts 30 ms before the first sound that is not a pause.
      local text="${4//\\/\\\\}" start
      text="${text//\"/\\\"}"
      cat > "$1.scm" <<SCM
(voice_$name)
(set! utt (utt.synth (Utterance Text "$text")))
(set! speech (let ((s (utt.relation.first utt 'Segment)))
  (while (and s (string-equal (item.name s) "pau")) (set! s (item.next s)))
  s))
(format t "%f\n" (if speech (item.feat speech "segment_start") 0))
(utt.save.wave utt "$1.full.wav" 'riff)
SCM
      start="$(festival -b "$1.scm" 2>/dev/null | tail -n 1)"
      start="$(awk -v s="$start" 'BEGIN { s -= 0.03; printf "%.3f", (s > 0 ? s : 0) }')"
      sox -R -V1 "$1.full.wav" "$1" trim "$start"
      rm -f "$1.scm" "$1.full.wav" ;;
  esac
  if [ "$3" != 1 ]; then
    sox -R -V1 "$1" "$1.tempo.wav" tempo -s "$3"
    mv "$1.tempo.wav" "$1"
  fi
}
export -f speak
export engine name word_pitch
tr '\t' '\n' < "$work/jobs.txt" | xargs -d '\n' -n 4 -P 4 bash -c 'speak "$@"' _

# Trimmed, cleaned, levelled and encoded as English's clips are (tools/voice-finish.sh),
# with the same air after letters and words.
pad_after=0.11
source "$root/tools/voice-finish.sh"
ls "$work"/raw/*.wav | xargs -P 4 -I{} bash -c 'finish "$@"' _ {}

# Into place: a kind made whole replaces that kind's clips, so a word taken off the list
# loses its clip; clips made by --names join the others.
replace() {  # replace KIND FOLDER...
  wants "$1" || return 0
  local kind="$1" dir f base
  shift
  for dir in "$@"; do
    [ -n "$names" ] || rm -rf "${out:?}/$dir"
    mkdir -p "$out/$dir"
  done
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

# Every clip must decode and be short enough for the game's timing, as English's.
status=0
check() {
  local dir="$1" max="$2" f len
  [ -d "$out/$dir" ] && compgen -G "$out/$dir/*.ogg" >/dev/null || return 0
  for f in "$out/$dir"/*.ogg; do
    if ! sox "$f" -n 2>/dev/null; then echo "make-pack-voices: $f does not decode" >&2; status=1; continue; fi
    len="$(soxi -D "$f")"
    if ! awk -v l="$len" -v m="$max" 'BEGIN { exit !(l > 0.15 && l <= m) }'; then
      echo "make-pack-voices: $f lasts ${len}s (expected 0.15 to ${max}s)" >&2; status=1
    fi
  done
  printf '%-9s %3d clips, %s\n' "$dir" "$(ls "$out/$dir" | wc -l)" \
    "$(for f in "$out/$dir"/*.ogg; do soxi -D "$f"; done | sort -n | awk '{a[NR]=$1} END {printf "%.2f-%.2f s", a[1], a[NR]}')"
}
check words 1.45
# A letter's name may be three words ("u con diéresis", "e accent circonflexe").
check letters 1.8
check praise 1.4
check tryagain 1.6
check guide 2.5
check lines 6.0
exit $status

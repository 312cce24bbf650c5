#!/usr/bin/env bash
# A grown-up's recording made in a real window under Xvfb, with SDL's disk audio driver as
# the microphone (SDL_AUDIODRIVER=disk: it reads raw samples, 32-bit float mono at the
# mixer's 44.1 kHz as the game opens it, from SDL_DISKAUDIOFILEIN): into the corner by the
# mouse through the gate, the Voices page, the word "cat" chosen and the round button held.
# The kept file is trimmed and levelled; the next run (headless) finds it starred. Without
# the file to read the page says the microphone cannot be used. Skipped (status 0) only
# when Xvfb cannot start at all.
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fixture=$(cd "$(dirname "$0")/../fixtures/recording" && pwd)
work=$(mktemp -d)
xvfb_pid="" game_pid=""
stop() {  # stop PID: asks, then forces
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/err.txt" ] && sed 's/^/  game: /' "$work/err.txt" >&2
  exit 1
}

if ! command -v Xvfb >/dev/null; then echo "SKIP: Xvfb is not installed"; exit 0; fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then echo "SKIP: Xvfb cannot start: $(tail -1 "$work/xvfb.log")"; exit 0; fi
export DISPLAY=":$(cat "$work/display")"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# What the microphone hears: 0.8 s of quiet room noise, the word 24 dB down, 1.2 s of noise.
python3 - "$fixture/cat.wav" "$work/take.raw" <<'PY'
import array, math, random, struct, sys, wave
w = wave.open(sys.argv[1])
rate, frames = w.getframerate(), w.readframes(w.getnframes())
word = [s / 32768 for s in array.array("h", frames)]
out, rnd = [], random.Random(1)
noise = lambda n: [rnd.gauss(0, 0.001) for _ in range(n)]
out += noise(int(0.8 * 44100))
step = rate / 44100  # to the mixer's rate, linearly
for i in range(int(len(word) / step)):
    x = i * step; j = int(x); f = x - j
    a = word[j]; b = word[min(j + 1, len(word) - 1)]
    out.append((a + (b - a) * f) * 10 ** (-24 / 20) + rnd.gauss(0, 0.001))
out += noise(int(1.2 * 44100))
open(sys.argv[2], "wb").write(struct.pack("<%df" % len(out), *out))
PY

# The game reports what it shows four times a second.
for i in $(seq 1 240); do echo "$((i / 4)).$(((i % 4) * 25)) dump $work/state.json"; done >"$work/play.script"
echo "60 quit" >>"$work/play.script"

state() { jq -e -r "$1" "$work/state.json" 2>/dev/null; }
wait_for() {  # wait_for JQ-CONDITION WHAT
  for _ in $(seq 200); do
    state "$1" >/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $2"
    sleep 0.1
  done
  fail "timed out waiting for $2"
}
at() {  # at NAME: the window point of the object's centre, through the letterbox
  local rect size
  wait_for "[.objects[] | select(.drawn and .name == \"$1\")] | length > 0" "$1 on screen"
  rect=$(state "[.objects[] | select(.drawn and .name == \"$1\")][0].rect | @tsv")
  size=$(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2}')
  echo "$rect $size" | awk '{
    w = $5; h = $6; s = (w / 1280 < h / 720) ? w / 1280 : h / 720
    ox = int((w - 1280 * s) / 2); oy = int((h - 720 * s) / 2)
    printf "%d %d", ox + ($1 + $3 / 2) * s, oy + ($2 + $4 / 2) * s }'
}
click() { read -r x y <<<"$(at "$1")"; xdotool mousemove --window "$wid" "$x" "$y" click 1; sleep 0.3; }
hold() {  # hold NAME SECONDS: the left button down on it that long
  read -r x y <<<"$(at "$1")"
  xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
  sleep "$2"
  xdotool mouseup 1
}
message() { state '.objects[] | select(.path == "VoicesPage/Message") | .text'; }

# A window with the disk driver's "microphone" reading $1, up to the word "cat" chosen.
to_cat() {
  rm -f "$work/state.json"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$1" SDL_DISKAUDIOFILE="$work/heard.raw" \
    "$zorva" --windowed --save-dir "$work/save" --script "$work/play.script" \
    >"$work/out.txt" 2>"$work/err.txt" &
  game_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorva$' | head -1) ||
    fail "no Zorva window appeared"
  xdotool windowmove --sync "$wid" 0 0
  xdotool windowsize --sync "$wid" 1280 720
  wait_for '.scene == "MainMenuScene"' "the main menu"
  hold Parents 3.4
  wait_for '[.objects[] | select(.drawn and .path == "Gate/Question")] | length > 0' "the gate"
  local question number
  question=$(state '.objects[] | select(.path == "Gate/Question") | .text')
  number=$(python3 -c '
import sys
ones = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen".split()
tens = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
w = sys.argv[1].split()[-1]
for n in range(100):
    s = ones[n] if n < 20 else tens[n // 10] + ("-" + ones[n % 10] if n % 10 else "")
    if s == w: print(n)' "$question")
  [ -n "$number" ] || fail "no number in \"$question\""
  answer=$(state ".objects[] | select(.path | test(\"^Gate/A[1-4]/Label$\")) | select(.text == \"$number\") | .path" | cut -d/ -f2)
  click "$answer"
  wait_for '.scene == "ParentsScene"' "the corner"
  click Voices
  click GroupWords
  click Card0
  wait_for '.objects[] | select(.path == "VoicesPage/Chosen/Label" and .text == "cat")' "cat chosen"
}
quit_game() { stop "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=""; }

to_cat "$work/take.raw"
hold Record 3.2
wait_for '.objects[] | select(.path == "VoicesPage/Message" and (.text | test("recorded")))' \
  "the take kept ($(message || true))"
quit_game
kept=$work/save/recordings/en/voice/words/cat.wav
[ -f "$kept" ] || fail "no $kept"
# Trimmed to the word and its margins, at -18 dBFS RMS, peaks under -0.5 dBFS.
python3 - "$kept" <<'PY' || fail "the kept take is not as it should be"
import array, math, sys, wave
w = wave.open(sys.argv[1])
s = [v / 32768 for v in array.array("h", w.readframes(w.getnframes()))]
rate = w.getframerate()
seconds = len(s) / rate
rms = 20 * math.log10(math.sqrt(sum(v * v for v in s) / len(s)))
peak = 20 * math.log10(max(abs(v) for v in s))
print("recorded: %.3f s at %d Hz, RMS %.2f dBFS, peak %.2f dBFS" % (seconds, rate, rms, peak))
ok = rate == 44100 and 0.5 < seconds < 1.1 and abs(rms + 18) < 0.5 and peak <= -0.5
sys.exit(0 if ok else 1)
PY

# The next run finds it: the headless corner's card for "cat" carries its star.
headless() { (cd "$work" && "$zorva" --headless --seed 5 --save-dir save --script "$1" >"$work/out.txt" 2>&1) ||
  fail "$1: $(cat "$work/out.txt")"; }
printf '6.0 key shift-tab\n9.3 key enter\n9.6 dump gate.json\n9.7 quit\n' >"$work/gate.script"
headless gate.script
number=$(jq -r '.objects[] | select(.path == "Gate/Question") | .text' "$work/gate.json" | python3 -c '
import sys
ones = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen".split()
tens = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
w = sys.stdin.read().split()[-1]
for n in range(100):
    s = ones[n] if n < 20 else tens[n // 10] + ("-" + ones[n % 10] if n % 10 else "")
    if s == w: print(n)')
answer=$(jq -r --arg n "$number" '.objects[] | select(.path | test("^Gate/A[1-4]/Label$")) | select(.text == $n) | .path' "$work/gate.json" | cut -d/ -f2)
printf '6.0 key shift-tab\n9.3 key enter\n9.6 tap-object %s\n10.0 tap-object Voices\n10.2 tap-object GroupWords\n10.4 dump again.json\n10.5 quit\n' "$answer" >"$work/again.script"
headless again.script
jq -e '.objects[] | select(.path == "VoicesPage/Cards/Card0/Mark" and .drawn)' "$work/again.json" >/dev/null ||
  fail "the next run does not show cat as recorded"
jq -e '[.objects[] | select(.path | test("^VoicesPage/Cards/Card[0-9]+/Mark$")) | select(.drawn)] | length == 1' \
  "$work/again.json" >/dev/null || fail "another card than cat's shows a star"

# No file for the disk driver to read: no microphone, said plainly, nothing else changes.
to_cat "$work/absent.raw"
hold Record 1.0
wait_for '.objects[] | select(.path == "VoicesPage/Message" and (.text | startswith("The microphone cannot be used")))' \
  "the missing microphone told ($(message || true))"
echo "missing: $(message)"
quit_game
[ -f "$kept" ] || fail "a missing microphone took the recording away"
echo "recording in a window under Xvfb: held, trimmed, levelled, kept, starred in the next run"

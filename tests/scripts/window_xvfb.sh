#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse through xdotool:
# the window is made square so the canvas sits between bars, and each click is
# aimed through that letterbox at a control's place from the game's own dump.
# Title, main menu, level selection, the level, the back key, Yes. Skipped
# (status 0) only when Xvfb cannot start at all.
set -euo pipefail
zorva=$1
data=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
xvfb_pid="" game_pid=""
stop() {  # stop PID: asks, then forces (SDL turns SIGTERM into a quit the game may not reach)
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
  [ -f "$work/out.txt" ] && sed 's/^/  game: /' "$work/out.txt" >&2
  exit 1
}

if ! command -v Xvfb >/dev/null; then echo "SKIP: Xvfb is not installed"; exit 0; fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then echo "SKIP: Xvfb cannot start: $(tail -1 "$work/xvfb.log")"; exit 0; fi
export DISPLAY=":$(cat "$work/display")"

# The game reports what it shows four times a second; the script also ends a stuck run.
for i in $(seq 1 240); do echo "$((i / 4)).$(((i % 4) * 25)) dump $work/state.json"; done >"$work/play.script"
echo "60 quit" >>"$work/play.script"
# SDL unloads the X11 and D-Bus client libraries it opened when it quits, so the
# few blocks those keep for the process's life can no longer be traced to them;
# in a sanitizer build only the leak report is off, every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$zorva" --windowed --data "$data" --save-dir "$work/save" --script "$work/play.script" \
  >"$work/out.txt" 2>"$work/err.txt" &
game_pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorva$' | head -1) ||
  fail "no Zorva window appeared"
xdotool windowmove --sync "$wid" 0 0
xdotool windowsize --sync "$wid" 800 800
xdotool windowfocus --sync "$wid" 2>/dev/null || true

state() { jq -e -r "$1" "$work/state.json" 2>/dev/null; }
wait_for() {  # wait_for JQ-CONDITION WHAT
  for _ in $(seq 200); do
    state "$1" >/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $2"
    sleep 0.1
  done
  fail "timed out waiting for $2"
}
click() {  # click NAME: the centre of the object's rectangle, through the window's letterbox
  local rect size
  # A scene's controls may be drawn a few dumps after the scene opens (a panel animates in).
  wait_for "[.objects[] | select(.drawn and .name == \"$1\")] | length > 0" "$1 on screen"
  rect=$(state "[.objects[] | select(.drawn and .name == \"$1\")][0].rect | @tsv") ||
    fail "no $1 in the dump"
  size=$(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2}')
  read -r x y <<<"$(echo "$rect $size" | awk '{
    w = $5; h = $6; s = (w / 1280 < h / 720) ? w / 1280 : h / 720
    ox = int((w - 1280 * s) / 2); oy = int((h - 720 * s) / 2)
    printf "%d %d", ox + ($1 + $3 / 2) * s, oy + ($2 + $4 / 2) * s }')"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}

wait_for '.scene == "MainMenuScene"' "the main menu"
click Level1Easy
wait_for '.scene == "LevelSelectionScene"' "the level selection"
click Level1
wait_for '.scene == "A1" and .time > 1' "the level"

import -window "$wid" "$work/window.png"
got=$(identify -format "%wx%h" "$work/window.png")
[ "$got" = 800x800 ] || fail "the window is $got, not 800x800"
# 1280 x 720 in 800 x 800: bars of 175 pixels above and below the canvas.
bar=$(convert "$work/window.png" -crop 800x170+0+0 -format '%[fx:maxima]' info:)
[ "$bar" = 0 ] || fail "the top bar is not black"
colours=$(convert "$work/window.png" -crop 800x440+0+180 -format '%k' info:)
[ "$colours" -ge 20 ] || fail "the canvas looks blank ($colours colours)"

xdotool key --clearmodifiers Escape
wait_for '[.objects[] | select(.drawn and .name == "Yes")] | length == 1' "the quit dialog"
[ -f "$work/save/Zorva.dat" ] || fail "the back key did not save"
click Yes
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Yes did not quit the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game exited with $status: $(cat "$work/err.txt")"
grep -qx working "$work/out.txt" || fail "no 'working' line in the log"
"$zorva" save show "$work/save/Zorva.dat" | jq -e '.L1E == 1' >/dev/null ||
  fail "the save file does not hold the progress"
echo "window under Xvfb: menu, level selection and level reached by clicks; back key and Yes quit"

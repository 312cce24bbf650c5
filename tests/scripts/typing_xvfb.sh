#!/usr/bin/env bash
# Letters typed on a real X server reach the game as the text the keyboard makes of
# them: xdotool types ñ, é, д and A (with Shift) into the window backend's window under
# Xvfb, and then, with a layout of dead keys, a dead acute and e make é. Skipped
# (status 77) when Xvfb or xdotool is missing or the server cannot start.
set -euo pipefail
build=$2
work=$(mktemp -d)
xvfb_pid="" probe_pid=""
stop() {  # stop PID: asks, then forces
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$probe_pid" ] && stop "$probe_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/out.txt" ] && sed 's/^/  probe: /' "$work/out.txt" >&2
  exit 1
}
for tool in Xvfb xdotool setxkbmap; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then echo "SKIP: Xvfb cannot start: $(tail -1 "$work/xvfb.log")"; exit 77; fi
export DISPLAY=":$(cat "$work/display")"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# type WANT XDOTOOL-ARGS...: opens the probe's window, sends the keys, and checks that
# exactly WANT was typed.
type_into() {
  local want=$1
  shift
  ZORVA_TYPED_ON_X="$want" "$build/zorva_sdl_tests" \
    --gtest_filter='SdlBackendOnX.WhatTheKeyboardTypesArrivesAsItsText' >"$work/out.txt" 2>&1 &
  probe_pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorva typing$' | head -1) ||
    fail "no window appeared"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  "$@"
  local status=0
  wait "$probe_pid" || status=$?
  probe_pid=""
  grep -q '\[  PASSED  \] 1 test' "$work/out.txt" ||
    fail "typing $want: $(grep '^typed:' "$work/out.txt" || echo 'nothing') (status $status)"
}

# Characters of no key of the US layout, which xdotool maps to a spare key as it types
# (a capital so mapped comes small: X reads one keysym as both cases), and a capital
# made with Shift.
type_into "ñéдA" xdotool type --delay 150 "ñéдA"
# A dead key: the international US layout's dead acute, then e.
setxkbmap -layout us -variant intl
type_into "é" xdotool key --delay 150 dead_acute e
echo "typed under Xvfb: ñ é д A by xdotool, and é from a dead acute and e"

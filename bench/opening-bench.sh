#!/usr/bin/env bash
# The longest frame gap as a level or the results screen opens, in a window of 1280 x 720
# under Xvfb while busy threads started here load the machine, beside the minimal SDL2
# program (bench/minimal/minimal_sdl.cpp) run under the same load in the same run.
#
# Each game binary plays bench/sessions/data-openings.txt on the shipped data/ --runs
# times: sixteen levels opened from the main menu one after another, then a level won
# into the results screen. Per opening the longest frame interval of the frames that end
# in the 2 s after it opens is taken (the opening frame with its loading included); the
# minimal program's frames are cut into 2 s spans the same way. Printed: medians and the
# worst, and how many openings had a gap over 33 ms (two frames at 60 per second).
#
# Usage: bench/opening-bench.sh [--runs N] [--load N] [--keep DIR] [ZORVA...]
#   --runs N    sessions per game binary (default 2)
#   --load N    busy threads beside the game (default: one a core)
#   --keep DIR  keep the frame logs in DIR
#   ZORVA...    game binaries to measure, each in turn (default build/zorva); give the
#               one built from main beside this one to compare them under one load
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=2 load=$(nproc) keep="" games=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "opening-bench: unknown option $1 (try --help)" >&2; exit 2 ;;
    *) games+=("$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"); shift ;;
  esac
done
[ ${#games[@]} -gt 0 ] || games=("$root/build/zorva")
minimal=$root/build/zorva_minimal_sdl
for tool in "${games[@]}" "$minimal"; do
  [ -x "$tool" ] || { echo "opening-bench: $tool is missing; build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "opening-bench: Xvfb is missing (tools/install-deps.sh)" >&2; exit 1; }
script=$root/bench/sessions/data-openings.txt
seconds=$(awk '!/^[ \t]*(#|$)/ { t = $1 } END { print t + 1 }' "$script")

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  work=$(cd "$keep" && pwd)
else
  work=$(mktemp -d)
fi
xvfb_pid="" busy=()
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "opening-bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The load: threads that only spin, for the whole run.
for _ in $(seq "$load"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done

# Every mode and level open.
for counter in L1E L1N L1H L2E L2N L2H L3E L3N L3H BL1E BL1N BL1H BL2E BL2N BL2H \
  BL3E BL3N BL3H BL4E BL4N BL4H; do echo "\"$counter\": 21"; done |
  paste -sd, | sed 's/^/{/; s/$/}/' >"$work/open.json"
"${games[0]}" save make "$work/open.dat" <"$work/open.json"

# gaps FRAMES: per opening of a level or the results screen, "KIND MS", the longest
# frame interval in the 2 s from the end of its first frame.
gaps() {
  awk -F'\t' 'NR > 1 { n++; end[n] = $2; gap[n] = $7; if ($8 == 1) { k = $9 ~ /^[A-Z]+[0-9]+$/ ? "level" : $9 == "ResultsScene" ? "results" : ""; if (k != "") { m++; at[m] = n; kind[m] = k } } }
    END { for (i = 1; i <= m; i++) { g = 0; for (j = at[i]; j <= n && end[j] <= end[at[i]] + 2e9; j++) if (gap[j] > g) g = gap[j]; printf "%s %.1f\n", kind[i], g / 1000 } }' "$1"
}
# spans GAPS: the minimal program's longest interval in each 2 s span, skipping its first.
spans() {
  awk -F'\t' 'NR == 1 { t0 = $1 } { s = int(($1 - t0) / 2e9); if (s > 0 && $2 > g[s]) g[s] = $2; if (s > last) last = s }
    END { for (s = 1; s < last; s++) printf "minimal %.1f\n", g[s] / 1000 }' "$1"
}
summary() { # LABEL: "KIND MS" lines on stdin
  sort -k2 -g | awk -v label="$1" '{ v[NR] = $2 } END {
    if (!NR) exit
    med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    for (i = 1; i <= NR; i++) if (v[i] > 33) over++
    printf "  %-34s %3d  median %6.1f  worst %6.1f  over 33 ms %d\n", label, NR, med, v[NR], over }'
}

echo "== $load busy threads, $runs runs of $(basename "$script") (${seconds} s) per game" >&2
# Runs of the binaries take turns, so that a load that changes meanwhile reaches each alike.
for i in $(seq "$runs"); do
  for g in "${!games[@]}"; do
    rm -rf "$work/save"
    mkdir -p "$work/save"
    cp "$work/open.dat" "$work/save/Zorva.dat"
    "${games[$g]}" --windowed --data "$root/data" --save-dir "$work/save" --seed "$i" \
      --script "$script" --frame-log "$work/game$g-$i.frames" >"$work/game$g-$i.out" 2>&1 </dev/null ||
      echo "opening-bench: ${games[$g]} run $i ended with status $?" >&2
    gaps "$work/game$g-$i.frames" >>"$work/game$g.gaps"
  done
done
"$minimal" --seconds "$seconds" --gaps "$work/minimal.frames" >"$work/minimal.out" 2>&1 </dev/null
spans "$work/minimal.frames" >"$work/minimal.gaps"

echo "longest frame gap (ms) in the 2 s after each opening, under $load busy threads:"
for g in "${!games[@]}"; do
  echo " ${games[$g]}"
  for kind in level results; do
    awk -v k="$kind" '$1 == k' "$work/game$g.gaps" | summary "$kind openings"
  done
done
echo " minimal SDL2 program, same load"
summary "2 s spans" <"$work/minimal.gaps"

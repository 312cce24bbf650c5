#!/usr/bin/env bash
# Process-level figures of the game binary, headless, on the end-to-end fixtures:
#   exec to first frame   (goal <= 150 ms)   zorva --headless --frames 1
#   peak memory           (goal <= 64 MB)    max RSS over the scripted session
# and one frame's draw on the canvas with the software renderer (zorva_bench).
# Usage: tools/bench-app.sh [BUILD-DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
[ -x "$build/zorva" ] || { echo "bench-app: $build/zorva is missing; build first (cmake --build --preset default)" >&2; exit 1; }
build=$(cd "$build" && pwd)
zorva="$build/zorva"
data=$PWD/tests/fixtures/e2e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=("$zorva" --headless --frames 1 --data "$data" --save-dir "$work/save")
missed=0
verdict() { if [ "$1" = 1 ]; then echo "goal met"; else echo "GOAL MISSED"; fi; }

echo "== exec to first frame"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 5 --runs 40 --export-json "$work/start.json" "${first[*]}" >/dev/null 2>&1
  median_ms=$(jq '.results[0].median * 1000' "$work/start.json")
  mean_ms=$(jq '.results[0].mean * 1000' "$work/start.json")
  max_ms=$(jq '.results[0].max * 1000' "$work/start.json")
else
  # Without hyperfine: 40 timed runs, nanoseconds from date.
  for _ in $(seq 40); do
    t0=$(date +%s%N); "${first[@]}" >/dev/null; t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done | sort -n >"$work/start.txt"
  median_ms=$(awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] / 1000 }' "$work/start.txt")
  mean_ms=$(awk '{ s += $1 } END { print s / NR / 1000 }' "$work/start.txt")
  max_ms=$(tail -1 "$work/start.txt" | awk '{ print $1 / 1000 }')
fi
ok=$(awk -v m="$median_ms" 'BEGIN { print (m <= 150) ? 1 : 0 }')
[ "$ok" = 1 ] || missed=1
printf "median %.1f ms, mean %.1f ms, worst %.1f ms   (goal <= 150 ms: %s)\n" \
  "$median_ms" "$mean_ms" "$max_ms" "$(verdict "$ok")"

echo "== peak memory over the scripted session"
(cd "$work" && /usr/bin/time -v "$zorva" --headless --data "$data" --save-dir "$work/save" --seed 7 \
  --script "$data/session.script" >/dev/null 2>"$work/time.txt")
rss_kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")
wall=$(awk '/Elapsed \(wall clock\)/ { print $NF }' "$work/time.txt")
ok=$(awk -v k="$rss_kb" 'BEGIN { print (k <= 64 * 1024) ? 1 : 0 }')
[ "$ok" = 1 ] || missed=1
printf "max RSS %.1f MB (a 10 s session, 600 frames, in %s wall)   (goal <= 64 MB: %s)\n" \
  "$(awk -v k="$rss_kb" 'BEGIN { print k / 1024 }')" "$wall" "$(verdict "$ok")"

if [ -x "$build/zorva_bench" ]; then
  echo "== one frame's draw, software renderer, 1280 x 720"
  "$build/zorva_bench" --benchmark_filter='^(DrawLevelFrame|DrawLevelSelectionFrame|BuildDrawList)$' \
    2>/dev/null | grep -E '^(Draw|Build)'
fi
exit $missed

#!/usr/bin/env bash
# The game binary measured as a process, on the shipped data/ and on the end-to-end
# fixture, beside a minimal SDL2 program (bench/minimal/minimal_sdl.cpp: a window
# that only clears and presents with vsync), all in windows of 1280 x 720 under one
# Xvfb, in one run:
#   exec -> first shown frame     window and headless, medians of --startups runs
#   CPU (% of one core)           the title, the main menu left alone, a level
#                                 waiting at its choice letters and while they are
#                                 tapped, a won level's end panel (soon after the
#                                 win and 45 s on), the results screen, the
#                                 game's and Xvfb's: medians of
#                                 --repeats runs
#   longest frame as a level or the results screen opens (same runs, and every
#                                 opening in the session)
#   peak RSS and its growth over the last third of a long scripted session through
#                                 every kind of screen, in a window and headless
# The game reports its frames with --frame-log; bench/minimal/probe.cpp starts each
# program, stamps the moment before exec and samples /proc (CPU, VmRSS). Sessions
# and their timings are the scripts in bench/sessions/. Sound goes to SDL's dummy
# driver unless SDL_AUDIODRIVER says otherwise, so music and voices are decoded and
# mixed as on a device. Every run starts from a fresh save with every mode open.
#
# The game draws with SDL's software renderer where the display has no graphics
# hardware, as under Xvfb; SDL_RENDER_DRIVER=opengl measures it through OpenGL instead.
#
# Usage: tools/bench-app.sh [--session-minutes N] [--repeats N] [--startups N]
#                           [--only data|fixture] [--keep DIR] [BUILD-DIR]
#   --session-minutes N  length of the long sessions (default 3; the full check is 30)
#   --repeats N          runs of the CPU and frame measures (default 3)
#   --startups N         runs of each exec -> first frame measure (default 10)
#   --only data|fixture  measure one data folder only
#   --keep DIR           keep every log, script and probe record in DIR
#   BUILD-DIR            a build with ZORVA_BENCH on (default: build)
# With the defaults a run takes about 16 minutes; each session minute adds two.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

minutes=3 repeats=3 startups=10 only="" keep="" build=build
while [ $# -gt 0 ]; do
  case $1 in
    --session-minutes) minutes=$2; shift 2 ;;
    --repeats) repeats=$2; shift 2 ;;
    --startups) startups=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench-app: unknown option $1 (try --help)" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done
for n in "$minutes" "$repeats" "$startups"; do
  [[ $n =~ ^[0-9]+(\.[0-9]+)?$ ]] && awk -v n="$n" 'BEGIN { exit !(n > 0) }' ||
    { echo "bench-app: '$n' is not a positive number" >&2; exit 2; }
done
case $only in "" | data | fixture) ;; *) echo "bench-app: --only takes data or fixture" >&2; exit 2 ;; esac

for tool in zorva zorva_minimal_sdl zorva_probe; do
  [ -x "$build/$tool" ] || {
    echo "bench-app: $build/$tool is missing; build first (cmake --build --preset default)" >&2
    exit 1
  }
done
command -v Xvfb >/dev/null || { echo "bench-app: Xvfb is missing (tools/install-deps.sh)" >&2; exit 1; }
build=$(cd "$build" && pwd)
zorva=$build/zorva minimal=$build/zorva_minimal_sdl probe=$build/zorva_probe
sessions=$root/bench/sessions

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  work=$(cd "$keep" && pwd)
else
  work=$(mktemp -d)
fi
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT
failed=0
note() { echo "bench-app: $*" >&2; }

# One X server for every window; large enough that the game's window is 1280 x 720
# (it takes at most 85% of the screen).
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { note "Xvfb did not start: $(tail -1 "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Every mode open, every level of it too: the sessions may go anywhere.
for counter in L1E L1N L1H L2E L2N L2H L3E L3N L3H BL1E BL1N BL1H BL2E BL2N BL2H \
  BL3E BL3N BL3H BL4E BL4N BL4H; do echo "\"$counter\": 21"; done |
  paste -sd, | sed 's/^/{/; s/$/}/' >"$work/open.json"
"$zorva" save make "$work/open.dat" <"$work/open.json"
fresh_save() { rm -rf "$1"; mkdir -p "$1"; cp "$work/open.dat" "$1/Zorva.dat"; }

# run NAME EVERY-MS PROGRAM ARGS...: one probed run, its records under $work/NAME.*.
run() {
  local name=$1 every=$2
  shift 2
  local status=0
  "$probe" --out "$work/$name.probe" --every "$every" --also "$xvfb_pid" -- "$@" \
    >"$work/$name.out" 2>"$work/$name.err" </dev/null || status=$?
  if [ "$status" != 0 ]; then
    note "$name exited with status $status: $(grep -v '^ALSA' "$work/$name.err" | tail -2)"
    failed=1
    return 1
  fi
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
exec_ns() { awk '$1 == "exec" { print $2 }' "$1"; }
# The peak RSS: the kernel's at exit, or a sample's VmHWM where its batched counters read higher.
maxrss_mb() { awk '$1 == "sample" && $5 > m { m = $5 } $1 == "exit" && $4 > m { m = $4 } END { printf "%.1f\n", m / 1024 }' "$1"; }
# The end of the first frame put on screen, on the monotonic clock, from a frame log.
first_frame_ns() { awk -F'\t' '$1 ~ /^[0-9]+$/ && $10 == 1 { print $2; exit }' "$1"; }
# The end of the frame in which SCENE first opened.
opened_ns() { awk -F'\t' -v s="$2" '$8 == 1 && $9 == s { print $2; exit }' "$1"; }
# cpu PROBE FROM-NS TO-NS [FRAMES SCENE]: % of one core between the samples inside
# the span, of the program and of Xvfb; with a frame log, nothing if another scene
# was shown in it.
cpu() {
  if [ $# -gt 3 ] && ! awk -F'\t' -v a="$2" -v b="$3" -v s="$5" '
      NR > 1 && $2 >= a && $2 <= b && $9 != s { bad = 1 } END { exit bad }' "$4"; then
    return 0
  fi
  awk -v a="$2" -v b="$3" '
    $1 == "ticks" { hz = $2 }
    ($1 == "sample" || $1 == "also") && $2 >= a && !t0[$1] { t0[$1] = $2; c0[$1] = $3 }
    ($1 == "sample" || $1 == "also") && $2 <= b { t1[$1] = $2; c1[$1] = $3 }
    function pct(k) { return (c1[k] - c0[k]) / hz / ((t1[k] - t0[k]) / 1e9) * 100 }
    # Samples must cover the span but for their own spacing: the program ran through it.
    END { if (t0["sample"] && t1["sample"] > t0["sample"] && b - t1["sample"] < 1e9)
            printf "%.1f %.1f\n", pct("sample"), pct("also") }' "$1"
}
# longest FRAMES FROM-NS SECONDS: the longest step, frame interval and thread CPU, in
# ms, of the frames that end from FROM-NS until SECONDS later (the first one loads).
longest() {
  awk -F'\t' -v a="$2" -v b="$(awk -v a="$2" -v s="$3" 'BEGIN { printf "%.0f", a + s * 1e9 }')" '
    NR > 1 && $2 >= a && $2 <= b { if ($3 > step) step = $3; if ($7 > gap) gap = $7; if ($6 > work) work = $6 }
    END { printf "%.1f %.1f %.1f\n", step / 1000, gap / 1000, work / 1000 }' "$1"
}
# expand ROUND SECONDS: the round of a tour played over and over for the session.
expand() {
  awk -v total="$2" '
    function rest(line, skip) {
      for (k = 0; k < skip; k++) sub(/^[ \t]*[^ \t]+/, "", line)
      sub(/^[ \t]+/, "", line)
      return line
    }
    $1 == "#@" && $2 == "start" { start = $3; next }
    $1 == "#@" && $2 == "length" { len = $3; next }
    $1 == "#@" && $2 == "finish" { nf++; ft[nf] = $3; fe[nf] = rest($0, 3); if ($3 > span) span = $3; next }
    /^[ \t]*(#|$)/ { next }
    { n++; t[n] = $1; e[n] = rest($0, 1) }
    END {
      if (!len || !n) { print "bench-app: no round in " FILENAME > "/dev/stderr"; exit 1 }
      # Whole rounds and a cut one fill the session; at least one round is played.
      stop = total - span
      if (stop < start + len) stop = start + len
      for (r = 0; start + r * len < stop; r++)
        for (i = 1; i <= n; i++) {
          at = start + r * len + t[i]
          if (at > stop) break
          printf "%.2f %s\n", at, e[i]
          last = at
        }
      for (i = 1; i <= nf; i++) printf "%.2f %s\n", last + 1 + ft[i], fe[i]
    }' "$1"
}
fmt() { if [ -n "$1" ]; then printf "%.1f" "$1"; else printf -- "-"; fi; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.1fx", a / b; else printf "-" }'; }

# ---- the minimal program
echo "== minimal SDL2 program: $startups starts, $repeats runs of 15 s" >&2
"$minimal" --seconds 0.2 >/dev/null 2>&1 || true  # warms the caches as the game's first run does
for i in $(seq "$startups"); do
  run "minimal-start-$i" 1000 "$minimal" --seconds 0.2 || continue
  awk -v e="$(exec_ns "$work/minimal-start-$i.probe")" '$1 == "first-frame" { printf "%.2f\n", ($2 - e) / 1e6 }' \
    "$work/minimal-start-$i.out" >>"$work/minimal.start"
done
for i in $(seq "$repeats"); do
  run "minimal-$i" 250 "$minimal" --seconds 15 || continue
  e=$(exec_ns "$work/minimal-$i.probe")
  cpu "$work/minimal-$i.probe" $((e + 4000000000)) $((e + 14000000000)) >>"$work/minimal.cpu"
  awk '{ print $2 }' <<<"$(tail -1 "$work/minimal.cpu")" >>"$work/minimal.xcpu"
  maxrss_mb "$work/minimal-$i.probe" >>"$work/minimal.rss"
  awk '$1 == "frames" { printf "%.1f\n", $2 / $4 }' "$work/minimal-$i.out" >>"$work/minimal.fps"
done
renderer=$(awk '$1 == "renderer" { print $2 ($4 == 1 ? ", vsync" : ", no vsync"); exit }' "$work"/minimal-1.out 2>/dev/null || true)
touch "$work/minimal.start" "$work/minimal.cpu" "$work/minimal.xcpu" "$work/minimal.rss" "$work/minimal.fps"
min_start=$(median <"$work/minimal.start")
min_cpu=$(awk '{ print $1 }' "$work/minimal.cpu" | median)
min_xcpu=$(median <"$work/minimal.xcpu")
min_rss=$(median <"$work/minimal.rss")
min_fps=$(median <"$work/minimal.fps")

# ---- the game, on one data folder: measure NAME DATA-DIR
measure() {
  local name=$1 data=$2 i e f
  local phases=$sessions/$name-phases.txt tour=$sessions/$name-tour.txt
  local seconds
  seconds=$(awk -v m="$minutes" 'BEGIN { print m * 60 }')
  echo "== $name: $startups starts, $repeats runs of $phases, a $minutes-minute session" >&2

  fresh_save "$work/$name-save"
  "$zorva" --windowed --data "$data" --save-dir "$work/$name-save" --frames 2 >/dev/null 2>&1 || true
  for i in $(seq "$startups"); do
    fresh_save "$work/$name-save"
    run "$name-start-$i" 1000 "$zorva" --windowed --data "$data" --save-dir "$work/$name-save" \
      --frames 2 --frame-log "$work/$name-start-$i.frames" || continue
    echo "$(exec_ns "$work/$name-start-$i.probe") $(first_frame_ns "$work/$name-start-$i.frames")" |
      awk '{ printf "%.2f\n", ($2 - $1) / 1e6 }' >>"$work/$name.start"
    fresh_save "$work/$name-save"
    run "$name-hstart-$i" 1000 "$zorva" --headless --data "$data" --save-dir "$work/$name-save" \
      --frames 1 --frame-log "$work/$name-hstart-$i.frames" || continue
    echo "$(exec_ns "$work/$name-hstart-$i.probe") $(first_frame_ns "$work/$name-hstart-$i.frames")" |
      awk '{ printf "%.2f\n", ($2 - $1) / 1e6 }' >>"$work/$name.hstart"
  done

  grep -v '^#@' "$phases" >"$work/$name-phases.script"
  for i in $(seq "$repeats"); do
    fresh_save "$work/$name-save"
    f=$work/$name-phases-$i.frames
    run "$name-phases-$i" 250 "$zorva" --windowed --data "$data" --save-dir "$work/$name-save" \
      --seed "$i" --script "$work/$name-phases.script" --frame-log "$f" || continue
    while read -r _ _ phase scene after length; do
      local at
      at=$(opened_ns "$f" "$scene")
      [ -n "$at" ] || { note "$name-phases-$i: $scene never opened"; failed=1; continue; }
      local from to
      from=$(awk -v a="$at" -v s="$after" 'BEGIN { printf "%.0f", a + s * 1e9 }')
      to=$(awk -v a="$from" -v s="$length" 'BEGIN { printf "%.0f", a + s * 1e9 }')
      local got
      got=$(cpu "$work/$name-phases-$i.probe" "$from" "$to" "$f" "$scene")
      [ -n "$got" ] || { note "$name-phases-$i: $scene was left or the game ended during its $phase sample"; failed=1; continue; }
      echo "${got% *}" >>"$work/$name.cpu-$phase"
      echo "${got#* }" >>"$work/$name.xcpu-$phase"
      # Frames drawn in the sample: the game's own frame rate there.
      awk -F'\t' -v a="$from" -v b="$to" -v s="$length" 'NR > 1 && $2 >= a && $2 <= b { n++ }
        END { printf "%.1f\n", n / s }' "$f" >>"$work/$name.fps-$phase"
    done < <(grep '^#@ phase' "$phases")
    while read -r _ _ kind scene length; do
      local at
      at=$(opened_ns "$f" "$scene")
      [ -n "$at" ] || continue
      longest "$f" "$at" "$length" >>"$work/$name.frames-$kind"
    done < <(grep '^#@ frames' "$phases")
  done

  expand "$tour" "$seconds" >"$work/$name-tour.script"
  fresh_save "$work/$name-save"
  f=$work/$name-session.frames
  if run "$name-session" 1000 "$zorva" --windowed --data "$data" --save-dir "$work/$name-save" \
    --seed 1 --script "$work/$name-tour.script" --frame-log "$f"; then
    maxrss_mb "$work/$name-session.probe" >"$work/$name.session-rss"
    # Growth over the last third: last minus first sample there, and the fitted slope.
    awk '$1 == "exec" { e = $2 } $1 == "sample" { n++; t[n] = ($2 - e) / 1e9; r[n] = $4 / 1024 }
      END {
        from = t[n] * 2 / 3
        for (i = 1; i <= n; i++) if (t[i] >= from) { m++; x[m] = t[i]; y[m] = r[i]; sx += t[i]; sy += r[i] }
        if (m < 2) exit
        mx = sx / m; my = sy / m
        for (i = 1; i <= m; i++) { sxy += (x[i] - mx) * (y[i] - my); sxx += (x[i] - mx) ^ 2 }
        printf "%+.1f MB over the last %.0f s (fitted %+.2f MB/min); %.0f s in all\n", y[m] - y[1], x[m] - x[1], sxy / sxx * 60, t[n]
      }' "$work/$name-session.probe" >"$work/$name.session-growth"
    # The mean RSS of each whole round of the tour: the two ends of the last third can
    # fall on different screens of a round, which a round's mean does not.
    awk -v start="$(awk '$1 == "#@" && $2 == "start" { print $3 }' "$tour")" \
      -v len="$(awk '$1 == "#@" && $2 == "length" { print $3 }' "$tour")" -v total="$seconds" '
      $1 == "exec" { e = $2 }
      $1 == "sample" { r = int((($2 - e) / 1e9 - start) / len); if (r >= 0 && (r + 1) * len <= total - start) { s[r] += $4; n[r]++ } }
      END { for (r = 0; r in n; r++) printf "%s%.1f", (r ? " " : ""), s[r] / n[r] / 1024; print "" }' \
      "$work/$name-session.probe" >"$work/$name.session-rounds"
    # Every level and results screen the session opened: the longest frame in the 2 s after.
    awk -F'\t' 'NR > 1 && $8 == 1 && ($9 ~ /^(A|B|C|BL[1-4]S)[0-9]+$/ || $9 == "ResultsScene") { print $2, ($9 == "ResultsScene" ? "results" : "level") }' "$f" |
      while read -r at kind; do echo "$kind $(longest "$f" "$at" 2)"; done >"$work/$name.session-opens"
    # How often each scene opened, in the order they first did.
    awk -F'\t' 'NR > 1 && $8 == 1 { if (!n[$9]++) order[++k] = $9 }
      END { for (i = 1; i <= k; i++) printf "%s%s %d", (i > 1 ? ", " : ""), order[i], n[order[i]]; print "" }' \
      "$f" >"$work/$name.session-scenes"
    # A tour that finishes through the quit dialog's Yes logs "working" as it quits.
    if grep -q '^#@ finish .*tap-object Yes' "$tour" && ! grep -qx working "$work/$name-session.out"; then
      note "$name-session did not reach the quit dialog's Yes at its end"
      failed=1
    fi
  fi
  fresh_save "$work/$name-save"
  if run "$name-headless" 1000 "$zorva" --headless --data "$data" --save-dir "$work/$name-save" \
    --seed 1 --script "$work/$name-tour.script"; then
    maxrss_mb "$work/$name-headless.probe" >"$work/$name.headless-rss"
    awk '$1 == "exec" { e = $2 } $1 == "exit" { printf "%.1f\n", ($2 - e) / 1e9 }' \
      "$work/$name-headless.probe" >"$work/$name.headless-seconds"
  fi
}

sets=()
[ "$only" = fixture ] || sets+=(data)
[ "$only" = data ] || sets+=(fixture)
for set in "${sets[@]}"; do
  if [ "$set" = data ]; then measure data "$root/data"; else measure fixture "$root/tests/fixtures/e2e"; fi
done

# ---- the table
value() { [ -s "$work/$1" ] && median <"$work/$1" || true; }
column() { awk -v k="$2" '{ print $k }' "$work/$1" 2>/dev/null | median; }
spread() { awk -v k="$2" '{ print $k }' "$work/$1" | sort -g | awk '{ v[NR] = $1 }
  END { printf "%.1f / %.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'; }
row() {  # row LABEL MINIMAL DATA FIXTURE: ratios only beside a minimal figure
  printf "%-40s %9s %9s %9s" "$1" "$(fmt "$3")" "$(fmt "$4")" "$(fmt "$2")"
  printf " %9s %9s\n" "$(ratio "$3" "$2")" "$(ratio "$4" "$2")"
}
echo
echo "Zorva bench-app, $(date -u +%Y-%m-%dT%H:%MZ), $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')$(git -C "$root" diff --quiet 2>/dev/null || echo ' + local changes')"
# The game says when it draws in software (docs/drawing.md, "Which renderer").
game_renderer=accelerated
for set in "${sets[@]}"; do
  grep -qs '^drawing in software' "$work/$set-start-1.out" && game_renderer=software
done
echo "Xvfb 1920x1080x24, windows 1280x720, sound: SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
echo "renderer: the minimal program's ${renderer:-?}; the game's $game_renderer${SDL_RENDER_DRIVER:+ (SDL_RENDER_DRIVER=$SDL_RENDER_DRIVER)}"
echo "medians of $repeats runs ($startups for starts); minimal = bench/minimal/minimal_sdl.cpp"
echo
printf "%-40s %9s %9s %9s %9s %9s\n" "" "data/" "fixture" "minimal" "data/min" "fix/min"
row "exec -> first frame, window (ms)" "$min_start" "$(value data.start)" "$(value fixture.start)"
row "exec -> first frame, headless (ms)" "" "$(value data.hstart)" "$(value fixture.hstart)"
phase_rows() {  # phase_rows WHAT PREFIX MINIMAL: one row for each phase the sessions sample
  local label
  for phase in title menu level-idle level-tapping end-panel end-panel-late results; do
    case $phase in
      title) label="title screen" ;;
      menu) label="main menu idle" ;;
      level-idle) label="level at its choices" ;;
      level-tapping) label="level while tapped" ;;
      end-panel) label="end panel of a won level" ;;
      end-panel-late) label="end panel, 45 s after the win" ;;
      results) label="results screen" ;;
    esac
    row "$1, $label (%)" "$3" "$(value data.$2-$phase)" "$(value fixture.$2-$phase)"
  done
}
phase_rows "CPU" cpu "$min_cpu"
phase_rows "Xvfb's CPU" xcpu "$min_xcpu"
row "frames a second, main menu idle" "$min_fps" "$(value data.fps-menu)" "$(value fixture.fps-menu)"
row "peak RSS, window session (MB)" "$min_rss" "$(value data.session-rss)" "$(value fixture.session-rss)"
row "peak RSS, headless session (MB)" "" "$(value data.headless-rss)" "$(value fixture.headless-rss)"
for kind in level results; do
  row "longest step, $kind opens (ms)" "" "$(column data.frames-$kind 1)" "$(column fixture.frames-$kind 1)"
  row "longest frame gap, $kind opens (ms)" "" "$(column data.frames-$kind 2)" "$(column fixture.frames-$kind 2)"
  row "most CPU in a frame, $kind opens (ms)" "" "$(column data.frames-$kind 3)" "$(column fixture.frames-$kind 3)"
done
echo
cat <<'EOF'
first frame: the game's from the end of its first Step (after the backend's present and what
  it does after the swap in that frame), the minimal program's from right after its present.
CPU (% of a core): user + system time of all the process's threads (sound mixing included),
  and Xvfb's, the X server that shows the window, in the same span; the spans are the "#@ phase"
  lines of bench/sessions/*-phases.txt.
step: the engine's Step with its drawing and its waits for vsync and the frame cap; gap: the
  time between two frames' ends; CPU in a frame: the game thread's CPU time in the Step, its
  work without the waits; each the longest in the 2 s after the scene opens.
EOF
for set in "${sets[@]}"; do
  echo
  echo "$set session ($minutes min, bench/sessions/$set-tour.txt):"
  [ -s "$work/$set.session-growth" ] && echo "  RSS growth, window: $(cat "$work/$set.session-growth")"
  [ -s "$work/$set.session-rounds" ] && echo "  mean RSS of each round of the tour, window (MB): $(cat "$work/$set.session-rounds")"
  [ -s "$work/$set.headless-seconds" ] && echo "  headless session played in $(cat "$work/$set.headless-seconds") s"
  if [ -s "$work/$set.session-opens" ]; then
    for kind in level results; do
      awk -v k="$kind" '$1 == k' "$work/$set.session-opens" >"$work/$set.session-opens-$kind"
      [ -s "$work/$set.session-opens-$kind" ] || continue
      printf "  %-7s %3d openings, in the 2 s after each (median / worst, ms):\n" \
        "$kind" "$(wc -l <"$work/$set.session-opens-$kind")"
      printf "          step %s, frame gap %s, CPU in a frame %s\n" "$(spread "$set.session-opens-$kind" 2)" \
        "$(spread "$set.session-opens-$kind" 3)" "$(spread "$set.session-opens-$kind" 4)"
    done
  fi
  [ -s "$work/$set.session-scenes" ] &&
    fold -s -w 88 "$work/$set.session-scenes" | sed '1s/^/  scenes opened: /; 2,$s/^/                 /'
done
[ -n "$keep" ] && echo && echo "records kept in $work"
exit $failed

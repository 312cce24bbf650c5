#!/usr/bin/env bash
# The probe of tools/bench-app.sh: it passes on the program's exit status, stops it
# on --stop-after, and records the exec stamp, samples of CPU time and memory, and
# the kernel's peak RSS. Skipped (status 0) in a build without the benchmarks.
set -euo pipefail
build=$2
probe=$build/zorva_probe
[ -x "$probe" ] || { echo "SKIP: no $probe (ZORVA_BENCH is off)"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
"$probe" --out "$work/exit.txt" -- sh -c 'exit 3' || status=$?
[ "$status" = 3 ] || fail "the probe exited $status for a program that exited 3"
grep -qx 'exit [0-9]* 3 [0-9]*' "$work/exit.txt" || fail "no exit record: $(cat "$work/exit.txt")"

status=0
"$probe" --out "$work/stop.txt" --stop-after 0.3 -- sleep 30 || status=$?
[ "$status" = $((128 + 15)) ] || fail "sleep stopped with $status, not by SIGTERM"

status=0
"$probe" --out "$work/missing.txt" -- "$work/no-such-program" 2>"$work/err.txt" || status=$?
[ "$status" = 127 ] && grep -q 'cannot run' "$work/err.txt" || fail "a missing program gave $status"

# A program that holds 30 MB for a second, sampled every 100 ms: the samples come
# in order after the stamp, CPU time never goes back, the memory shows, and the
# kernel's peak at exit is every sample's RSS but for the slack of its batched
# counters; this shell is sampled beside it.
"$probe" --out "$work/hold.txt" --every 100 --also $$ -- \
  bash -c 'x=$(head -c 30000000 /dev/zero | tr "\0" a); sleep 1; [ ${#x} = 30000000 ]' ||
  fail "the program failed under the probe"
awk '
  NR == 1 && !($1 == "ticks" && $2 > 0) { bad = "first line " $0 }
  $1 == "exec" { exec = $2; t = $2 }
  $1 == "sample" {
    n++
    if (!exec || $2 <= t || $3 < cpu || $4 <= 0 || $5 < $4) bad = "sample " $0
    t = $2; cpu = $3; if ($4 > rss) rss = $4
  }
  $1 == "also" { also++ }
  $1 == "exit" { done = 1; if ($2 < t || $3 != 0 || $4 < rss * 0.95) bad = "exit " $0 " after a sample of " rss " kB" }
  END {
    if (!bad && n < 5) bad = n " samples"
    if (!bad && rss < 30000) bad = "a peak sample of " rss " kB"
    if (!bad && also != n) bad = also " samples of the other process"
    if (!bad && !done) bad = "no exit record"
    if (bad) { print bad; exit 1 }
  }' "$work/hold.txt" || fail "the record is wrong: $(cat "$work/hold.txt")"
echo "probe: exit status passed on, SIGTERM after --stop-after, samples and peak in order"

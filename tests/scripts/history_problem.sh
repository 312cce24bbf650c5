#!/usr/bin/env bash
# A history that cannot be written is told before the run ends, not lost with it: here
# the child's history.db is a folder, and the shipped game's Level 1 Easy level 1 is won
# (as in game_data.sh) and the game quits right after.
# Usage: history_problem.sh ZORVA BUILD_DIR
set -euo pipefail
zorva=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # the run works in a folder of its own
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p save/history.db
cat >play.script <<'SCRIPT'
4.6   tap-object Level1Easy
5.2   tap-object Level1
10.7  tap-object t Clone
13.2  quit
SCRIPT
"$zorva" --headless --seed 7 --save-dir save --script play.script >out.txt 2>err.txt ||
  fail "the game exited with $? ($(cat err.txt))"
[ -s err.txt ] && fail "the game wrote errors: $(cat err.txt)"
grep -q "history" out.txt || fail "the lost win was not told: $(cat out.txt)"
# The save file holds the win all the same.
[ "$("$zorva" save show save/Zorva.dat | jq '.Level1E01')" = 3 ] ||
  fail "the level's result is not in the save file"
echo "history_problem: told: $(grep history out.txt)"

#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh play
# Only the game: the tests' and benchmarks' libraries need not be installed to play.
cmake --preset default -DZORVA_TESTS=OFF -DZORVA_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target zorva
exec ./build/zorva "$@"

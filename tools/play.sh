#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

# --web [--port N]: build the browser version and serve it on this machine.
if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  [ "${1:-}" = "--port" ] && { port=${2:?--port needs a number}; shift 2; }
  bash tools/build-web.sh
  exec python3 tools/serve-web.py build-web/site --port "$port"
fi

bash tools/install-deps.sh play
# Only the game: the tests' and benchmarks' libraries need not be installed to play.
cmake --preset default -DZORVA_TESTS=OFF -DZORVA_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target zorva
exec ./build/zorva "$@"

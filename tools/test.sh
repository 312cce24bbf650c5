#!/usr/bin/env bash
# Builds everything and runs every test: formatting, the normal build and the sanitizer
# build, then each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test

echo "== formatting"
files=$(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' 'fuzz/*.cpp')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files

jobs=$(nproc)
for preset in default asan; do
  echo "== build ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
bash tools/fuzz.sh 20

echo "== web (browser build in chromium)"
bash tests/web/run.sh

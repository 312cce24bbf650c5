#!/usr/bin/env bash
# Builds everything and runs every test: formatting and clang-tidy, the normal build and
# the sanitizer builds, then each fuzz target for a short while and the browser build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test

echo "== formatting"
files=$(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' 'fuzz/*.cpp')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files

jobs=$(nproc)
echo "== clang-tidy"
# The checks of .clang-tidy over the game's sources under src/ as the default build
# compiles them, with their headers; the browser's (web/) need emscripten's headers.
# Clang reads g++'s flags; -Wno-error keeps its own warnings, which differ from gcc's,
# from becoming errors that no check asked for.
cmake --preset default >/dev/null
tidy_files=$(jq -r --arg src "$(pwd -P)/src/" '.[]
  | if (.file | startswith("/")) then .file else .directory + "/" + .file end
  | select(startswith($src) and (contains("/web/") | not))' build/compile_commands.json | sort -u)
if [ -z "$tidy_files" ]; then
  echo "clang-tidy: build/compile_commands.json names no source under src/" >&2
  exit 1
fi
printf '%s\n' "$tidy_files" \
  | xargs -P "$jobs" -n 1 clang-tidy -p build --quiet \
      --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error 2>&1 \
  | { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
echo "clang-tidy: $(printf '%s\n' "$tidy_files" | wc -l) sources, no finding"

for preset in default asan; do
  echo "== build ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

echo "== build (tsan)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
echo "== tests (tsan): the suites that start threads, listed in the tsan test preset"
# gcc 12's ThreadSanitizer expects the memory layout of older kernels: where mmap is
# randomised with more bits (vm.mmap_rnd_bits=32 on some newer ones) it stops at once
# with "unexpected memory mapping". The tests run with address randomisation off, which
# setarch -R sets for ctest and every test it starts, where the kernel allows it.
fixed_layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_layout=(setarch "$(uname -m)" -R); fi
"${fixed_layout[@]}" ctest --preset tsan -j "$jobs"

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
bash tools/fuzz.sh 20

echo "== web (browser build in chromium, firefox and webkit)"
bash tests/web/run.sh

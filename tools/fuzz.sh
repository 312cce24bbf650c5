#!/usr/bin/env bash
# Runs the libFuzzer targets of the fuzz preset (build-fuzz), all at once, each for
# SECONDS (default 20) of fuzzing. Each grows its own corpus in build-fuzz/corpus/TARGET,
# seeded from the shipped data; an input that crashes, hangs or leaks is written to
# build-fuzz/findings/ and the script fails. docs/fuzzing.md tells more.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_reader scene_text input_script catalogue)

build="build-fuzz"
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/scene_text" "$seeds/input_script" "$seeds/catalogue" "$build/findings"
# Seeds from the shipped data and the test fixtures, named after their place in the tree.
copy_seeds() {
  local dest=$1
  shift
  local file
  for file in "$@"; do cp "$file" "$dest/${file//\//_}"; done
}
mapfile -t fixture_scenes < <(git ls-files 'tests/fixtures/*.scene')
mapfile -t fixture_scripts < <(git ls-files 'tests/fixtures/*.script')
copy_seeds "$seeds/scene_text" data/scenes/*.scene data/scenes/parts/*.scene "${fixture_scenes[@]}"
copy_seeds "$seeds/input_script" bench/sessions/*.txt "${fixture_scripts[@]}"
copy_seeds "$seeds/catalogue" data/languages/*/messages.po
seed_dir() {
  case $1 in
    save_reader) echo fuzz/corpus/save ;;
    *) echo "$seeds/$1" ;;
  esac
}

pids=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=("-dict=fuzz/$target.dict")
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$build/findings/$target-" "$corpus" "$(seed_dir "$target")" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=1
    echo "FAIL fuzz $target: see $build/$target.log"
    grep -E '^==[0-9]+==|SUMMARY|^artifact_prefix|Test unit written' "$build/$target.log" | head -20
  fi
done
exit "$failed"

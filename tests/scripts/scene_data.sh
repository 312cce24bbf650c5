#!/usr/bin/env bash
# Scene data the game cannot show stops the start with one line naming the file,
# the line and what is wrong, and status 1; it never starts a blank or broken game.
set -euo pipefail
zorva=$1
fixtures=$(cd "$(dirname "$0")/../fixtures/e2e" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# title TEXT PATTERN: with TEXT as the title scene, the start fails with one line matching PATTERN.
title() {
  rm -rf "$work/data"
  cp -r "$fixtures" "$work/data"
  printf '%s' "$1" >"$work/data/scenes/TitleScene.scene"
  local got=0
  "$zorva" --headless --data "$work/data" --save-dir "$work/save" --frames 5 \
    >"$work/out.txt" 2>"$work/err.txt" </dev/null || got=$?
  if [ "$got" != 1 ] || [ "$(wc -l <"$work/err.txt")" != 1 ] || ! grep -q -- "$2" "$work/err.txt"; then
    echo "FAIL: title scene '$1': status $got, wanted 1 and one line matching '$2': $(cat "$work/err.txt")" >&2
    failures=$((failures + 1))
  fi
}

title "" "TitleScene.scene:0: the scene holds no objects"
title $'# all commented out\n# object Title\n' "TitleScene.scene:0: the scene holds no objects"
title $'object Level\n  component PlayScript\n' \
  "TitleScene.scene:2: PlayScript: needs a LevelControllerScript on the same object"
title $'object Grid\n  component GridLayout\n    columns = 99999999999\n' \
  "TitleScene.scene:3: columns: value out of range: 99999999999"

[ "$failures" = 0 ] || exit 1
echo "scene data: all cases as expected"

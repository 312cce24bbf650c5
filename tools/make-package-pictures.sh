#!/usr/bin/env bash
# Makes the pictures the package and the README show, and commits nothing itself:
#   packaging/icons/NxN/zorva.png  the menu icon in several sizes, from art/logo.svg
#   packaging/screenshots/*.png    the game as it looks, played headless
#   docs/screenshot.png            the README's picture (a level)
#
# Packages this generator needs (the build and the package do not):
#   librsvg2-bin fonts-sil-andika
# It plays the game with the binary given, or build/zorva.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
zorva=$(realpath "${1:-$root/build/zorva}")
command -v rsvg-convert >/dev/null || { echo "make-package-pictures: rsvg-convert is missing (librsvg2-bin)" >&2; exit 1; }
fc-list 2>/dev/null | grep -q "Andika" || { echo "make-package-pictures: the Andika font is missing (fonts-sil-andika)" >&2; exit 1; }
[ -x "$zorva" ] || { echo "make-package-pictures: no game binary at $zorva (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The icon: the logo's Z alone on a square sunny tile, cut from the logo's own canvas.
tile='<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF4C2"/><stop offset="1" stop-color="#FFD23F"/></linearGradient></defs><rect x="52" y="77" width="276" height="276" rx="56" fill="url(#tile)" stroke="#2A2F4F" stroke-width="10"/>'
sed -e 's|width="960" height="400" viewBox="0 0 960 400"|width="300" height="300" viewBox="40 65 300 300"|' \
  -e "s|<!--SHOW-->|<style>.part, .deco { display: none } #part1 { display: inline }</style>$tile|" \
  "$root/art/logo.svg" > "$work/icon.svg"
rm -rf "$root/packaging/icons"
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$root/packaging/icons/${size}x${size}"
  rsvg-convert --format=png -w "$size" -h "$size" -o "$root/packaging/icons/${size}x${size}/zorva.png" "$work/icon.svg"
done

# The screenshots: one seeded session from the title to a won level.
shots="$root/packaging/screenshots"
mkdir -p "$shots"
(cd "$work" && "$zorva" --headless --mute --data "$root/data" --save-dir save --seed 7 \
  --script "$shots/screenshots.script" >/dev/null)
for name in title menu level won; do
  cp "$work/$name.png" "$shots/$name.png"
done
cp "$shots/level.png" "$root/docs/screenshot.png"
echo "make-package-pictures: icons in packaging/icons, screenshots in packaging/screenshots"

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, and only those missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang-format
  mono-mcs mono-runtime
  # The window, sound, text and pictures.
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  # The end-to-end tests and tools/bench-app.sh: a window under Xvfb clicked by
  # xdotool, screenshots read by ImageMagick, dumps by jq, timings by hyperfine and time.
  xvfb xdotool imagemagick jq hyperfine time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

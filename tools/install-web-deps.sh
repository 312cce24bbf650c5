#!/usr/bin/env bash
# Installs what the browser build needs, and only what is missing: emscripten, and the
# source packages' entries so that apt-get source finds SDL2 and friends.
#   --test   also the browsers the web tests drive (chromium, firefox-esr, and WebKitGTK's
#            driver with Xvfb for its display), and node with npm
set -euo pipefail

packages=(emscripten cmake ninja-build dpkg-dev python3 gzip librsvg2-bin fonts-sil-andika tcl)
if [ "${1:-}" = "--test" ]; then
  packages+=(chromium firefox-esr webkit2gtk-driver xvfb fonts-liberation)
  command -v npm >/dev/null || packages+=(npm)
  command -v node >/dev/null || packages+=(nodejs)
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=0
update() { [ "$updated" = 1 ] || $sudo apt-get update -q; updated=1; }

# Source entries beside each binary one, same addresses and suites.
src_list=/etc/apt/sources.list.d/zorva-deb-src.sources
if [ ! -f "$src_list" ] && ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [ "$f" = "$src_list" ] && continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"${tmp}.list" || true
    [ -s "${tmp}.list" ] && $sudo cp "${tmp}.list" /etc/apt/sources.list.d/zorva-deb-src.list
    rm -f "${tmp}.list"
  fi
  [ -s "$tmp" ] && $sudo cp "$tmp" "$src_list" && $sudo chmod 644 "$src_list"
  rm -f "$tmp"
  update
fi
apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' || update

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
update
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

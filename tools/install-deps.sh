#!/usr/bin/env bash
# Installs the Debian packages one of the scripts needs, and only those missing:
#   install-deps.sh play     building and playing the game (tools/play.sh)
#   install-deps.sh package  that, and making the Debian package (tools/make-deb.sh)
#   install-deps.sh test     everything the tests and benchmarks need (the default)
set -euo pipefail
set_name=${1:-test}

play=(
  g++ cmake ninja-build pkg-config nlohmann-json3-dev
  # The family's children, settings and history.
  libsqlite3-dev
  # The built-in voices that speak the words of teachers' lists: English's, the others'.
  flite1-dev libespeak-ng-dev
  # The window, sound, text and pictures.
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
)
# dpkg-shlibdeps and the man page written from --help.
package=(dpkg-dev help2man)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  # tools/test.sh's checks of the code (clang-tidy-14, with clang's analyser).
  clang-tidy
  # The fuzz preset: clang with libFuzzer and the sanitizers' runtimes.
  clang libclang-rt-14-dev
  mono-mcs mono-runtime
  # The end-to-end tests and tools/bench-app.sh: a window under Xvfb clicked by
  # xdotool, screenshots read by ImageMagick, dumps by jq, timings by hyperfine and time.
  xvfb xdotool imagemagick jq hyperfine time
  # Family and history files looked into, or damaged on purpose, by the script tests.
  sqlite3
  # The browser tests' other two engines: Firefox, and WebKitGTK's MiniBrowser with its
  # WebDriver (MiniBrowser has no headless mode: it runs under Xvfb, above).
  firefox-esr webkit2gtk-driver
  # The package's checks, and the font the unpacked package takes from fonts-sil-andika.
  lintian desktop-file-utils appstream fonts-sil-andika
  # The catalogues read by GNU gettext and checked against the code's texts.
  gettext
  # The clips' lengths and levels measured by the voice tests (Ogg Vorbis read by sox's
  # base formats), and a keyboard layout with dead keys for the typing test.
  sox libsox-fmt-base x11-xkb-utils
)

case "$set_name" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "install-deps: unknown set \"$set_name\" (play, package or test)" >&2; exit 2 ;;
esac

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

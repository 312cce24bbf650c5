#!/usr/bin/env bash
# Builds the Debian package of the game, laid out as Debian installs games:
#   /usr/games/zorva                  the binary (it finds its data from its own folder)
#   /usr/share/games/zorva/           scenes, pictures, sounds, the word list
#   /usr/share/applications/, icons/  the menu entry and its icon in several sizes
#   /usr/share/metainfo/              the AppStream description with screenshots
#   /usr/share/man/man6/zorva.6.gz    the manual page, written from --help
# Usage: make-deb.sh [--out DIR] [--build-dir DIR]
# The package is DIR/zorva_VERSION_ARCH.deb (DIR: the clone's root); the build is in
# build-deb/. Install it with: sudo apt install ./zorva_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out=$root
build=$root/build-deb
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --build-dir) build=${2:?--build-dir needs a folder}; shift 2 ;;
    -h | --help) sed -n '2,11s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "make-deb: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
done
mkdir -p "$out" "$build"
out=$(cd "$out" && pwd)
build=$(cd "$build" && pwd)
pkg=$root/packaging

bash "$root/tools/install-deps.sh" package

changelog=$pkg/changelog
version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
maintainer=$(dpkg-parsechangelog -l "$changelog" -SMaintainer)
project_version=$(sed -n 's/^project(zorva VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ "${version%-*}" = "$project_version" ] ||
  { echo "make-deb: packaging/changelog is at $version, CMakeLists.txt at $project_version" >&2; exit 1; }
arch=$(dpkg --print-architecture)
# Every date in the package is the changelog's, so the same sources give the same package.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
export SOURCE_DATE_EPOCH

# Debian's compiler and linker flags (hardening included), with only the game to build.
# Taken in the source root, whose path they map away from the binary.
eval "$(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_INSTALL_PREFIX=/usr -DZORVA_DATA_FROM_SOURCE=OFF -DZORVA_TESTS=OFF -DZORVA_BENCH=OFF \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target zorva

stage=$build/stage
rm -rf "$stage"
umask 022
DESTDIR=$stage cmake --install "$build" >/dev/null
bin=$stage/usr/games/zorva
share=$stage/usr/share
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$bin"

# The font comes from Debian's fonts-sil-andika (the same file the source tree carries).
font=$share/games/zorva/fonts/Andika-Regular.ttf
rm -f "$font" "$share/games/zorva/fonts/OFL.txt"
ln -s ../../../fonts/truetype/andika/Andika-Regular.ttf "$font"

install -D -m 644 "$pkg/zorva.desktop" "$share/applications/zorva.desktop"
for icon in "$pkg"/icons/*/zorva.png; do
  size=$(basename "$(dirname "$icon")")
  install -D -m 644 "$icon" "$share/icons/hicolor/$size/apps/zorva.png"
done
for meta in "$pkg"/*.metainfo.xml; do
  install -D -m 644 "$meta" "$share/metainfo/$(basename "$meta")"
done
install -D -m 644 "$pkg/lintian-overrides" "$share/lintian/overrides/zorva"

mkdir -p "$share/man/man6"
help2man --no-info --section 6 --name "spelling game for young children" \
  --include "$pkg/zorva.h2m" --output "$build/zorva.6" "$build/zorva"
gzip -9n <"$build/zorva.6" >"$share/man/man6/zorva.6.gz"

doc=$share/doc/zorva
install -D -m 644 "$pkg/copyright" "$doc/copyright"
gzip -9n <"$changelog" >"$doc/changelog.Debian.gz"

# The libraries the binary links, as Debian names their packages; flite's (libflite1) and
# espeak-ng's (libespeak-ng1, with its voices' data) are opened only when a word is first
# said and SDL_mixer (libsdl2-mixer-2.0-0) when a window's sound starts, so the control
# file names those itself.
shlib=$build/shlibdeps
mkdir -p "$shlib/debian"
printf 'Source: zorva\n\nPackage: zorva\nArchitecture: any\n' >"$shlib/debian/control"
depends=$(cd "$shlib" && dpkg-shlibdeps -O "$bin" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "make-deb: dpkg-shlibdeps found no libraries" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
installed_size=$(du -sk --apparent-size "$stage/usr" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: zorva
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $depends, libflite1, libespeak-ng1, libsdl2-mixer-2.0-0, fonts-sil-andika
Section: games
Priority: optional
Description: spelling game for young children
 Zorva shows one word a level and speaks it letter by letter, the spoken
 letter turning blue; then the word comes back with one to three letters
 missing, and the child taps the right letter among shuffled choices. A right
 tap is praised, a wrong one gently asks to try again, and the time the child
 took earns one to three stars.
 .
 Seven stages in three difficulties, 130 levels in all, open one after another,
 and the child's progress is kept. The game is made for touch screens and plays
 with a mouse or the keyboard as well.
CONTROL
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -depth -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

deb=$out/zorva_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "make-deb: $deb"

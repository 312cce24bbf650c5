#!/usr/bin/env bash
# The Debian package: tools/make-deb.sh builds it (in the build folder, apart from the
# tested build), lintian finds no error or warning that is not overridden, the menu
# entry and the AppStream file validate, and the game unpacked with dpkg -x into an
# empty folder finds its data there and plays headless from the title to the menu.
# The sanitizer build skips it (status 77): the package is built the same either way.
# Usage: debian_package.sh ZORVA BUILD_DIR
set -euo pipefail
build=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
if grep -q '^ZORVA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "SKIP: the package is checked by the normal build"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$root/tools/make-deb.sh" --build-dir "$build/deb" --out "$work" >"$work/make.log" 2>&1 ||
  fail "make-deb.sh failed: $(tail -20 "$work/make.log")"
debs=("$work"/zorva_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "make-deb.sh made no single package: ${debs[*]}"
deb=${debs[0]}

lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$work/lintian.txt")"

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
for path in games/zorva share/games/zorva/words.txt share/applications/zorva.desktop \
  share/man/man6/zorva.6.gz share/doc/zorva/copyright share/icons/hicolor/48x48/apps/zorva.png; do
  [ -e "$usr/$path" ] || fail "the package has no /usr/$path"
done
desktop-file-validate "$usr/share/applications/zorva.desktop" || fail "desktop-file-validate"
# The tree, not the file alone: the AppStream file must also find its menu entry.
ls "$usr"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "the package has no AppStream file"
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream.txt")"

# The font is fonts-sil-andika's, which the package depends on: unpack it beside the
# game as dpkg would, taken from this machine.
font=$(readlink "$usr/share/games/zorva/fonts/Andika-Regular.ttf")
system_font=/usr/share/fonts/truetype/andika/Andika-Regular.ttf
[ -f "$system_font" ] || fail "$system_font is missing (fonts-sil-andika)"
mkdir -p "$(dirname "$usr/share/games/zorva/fonts/$font")"
cp "$system_font" "$usr/share/games/zorva/fonts/$font"

# From the title to the main menu, then quit; the data must be the unpacked one.
cd "$work"
printf '%s\n' "5.0 dump menu.json" "5.1 quit" >menu.script
"$usr/games/zorva" --headless --seed 7 --save-dir save --script menu.script >out.txt 2>err.txt ||
  fail "the unpacked game exited with $?: $(cat err.txt)"
[ -s err.txt ] && fail "the unpacked game wrote errors: $(cat err.txt)"
grep -q "no game font" out.txt && fail "the unpacked game found no font: $(cat out.txt)"
[ "$(jq -r .scene menu.json)" = MainMenuScene ] || fail "after 5 s the scene is $(jq -r .scene menu.json)"
[ "$(jq '[.objects[] | select(.drawn and .name == "Level1Easy")] | length' menu.json)" = 1 ] ||
  fail "the main menu shows no Level1Easy button"

# Without its data folder the unpacked game says so rather than taking another one.
mv "$usr/share/games/zorva" "$work/moved"
status=0
"$usr/games/zorva" --headless --save-dir save --frames 2 >/dev/null 2>err.txt || status=$?
[ "$status" = 2 ] && grep -q "no data folder" err.txt ||
  fail "without its data the game exited $status: $(cat err.txt)"
echo "ok: $(basename "$deb")"

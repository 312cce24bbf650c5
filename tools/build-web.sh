#!/usr/bin/env bash
# Builds the browser version of the game into build-web/ (or the folder given with --out).
#
#   bash tools/build-web.sh [--deps-only] [--out DIR]
#
# SDL2, SDL2_mixer, SDL2_ttf with freetype, SDL2_image, SQLite and flite (the built-in voice)
# are built from Debian's source packages with emscripten once, into a cache outside the
# clone keyed by their versions ($ZORVA_WEB_CACHE, default ~/.cache/zorva-web); later
# builds only compile the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

deps_only=0
out="$root/build-web"
while [ $# -gt 0 ]; do
  case "$1" in
    --deps-only) deps_only=1 ;;
    --out) out="$2"; shift ;;
    *) echo "build-web: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

bash tools/install-web-deps.sh

# Debian's emcc runs its JavaScript optimiser with the system node, which does not search
# Debian's own module folder on its own.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

sources=(libsdl2 freetype libsdl2-mixer libsdl2-ttf libsdl2-image sqlite3)
voice_source=flite  # fetched on its own: see build_deps
versions=""
for s in "${sources[@]}" "$voice_source"; do
  v=$(apt-cache showsrc "$s" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  if [ -z "$v" ]; then
    echo "build-web: no source package $s known to apt" >&2
    exit 1
  fi
  versions+="$s=$v "
done
emcc_version=$(dpkg-query -W -f='${Version}' emscripten)
# The recipe below is part of the key too: changing how a library is built rebuilds it.
recipe=$(sed -n '/^# --- recipe/,/^# --- end of recipe/p' "$0")
key=$(printf '%s\nemscripten=%s\n%s\n' "$versions" "$emcc_version" "$recipe" | sha256sum | cut -c1-16)
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache_root=${ZORVA_WEB_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/zorva-web}
prefix="$cache_root/$key"

# --- recipe
build_lib() { # name source-dir cmake-args...
  local name=$1 src=$2
  shift 2
  echo "== web deps: $name"
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
}

build_deps() {
  mkdir -p "$cache_root"
  work=$(mktemp -d "$cache_root/.work.XXXXXX")
  trap 'rm -rf "$work"' EXIT  # a stopped build leaves nothing behind
  stage="$work/prefix"
  (cd "$work" && apt-get source --download-only "${sources[@]}" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log"; return 1; }
  # Where a mirror lacks flite's Debian part (its packaging and patches), the upstream
  # tarball apt fetched and checked against the .dsc is built as it is.
  (cd "$work" && apt-get source --download-only "$voice_source" >>"$work/source.log" 2>&1) ||
    compgen -G "$work/${voice_source}_*.orig.tar.*" >/dev/null ||
    { cat "$work/source.log"; return 1; }
  for dsc in "$work"/*.dsc; do
    (cd "$work" && dpkg-source --no-check -x "$dsc" >>"$work/source.log" 2>&1) && continue
    [ "$(basename "$dsc" | cut -d_ -f1)" = "$voice_source" ] || { cat "$work/source.log"; return 1; }
    echo "== web deps: $voice_source from its upstream tarball (no Debian part on this mirror)"
    (cd "$work" && tar -xf "$work/${voice_source}"_*.orig.tar.*)
  done
  local d
  d() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
  local sdl_find=(-DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage"
    -DSDL2_DIR="$stage/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF)
  build_lib sdl2 "$(d libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_lib freetype "$(d freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF
  build_lib sdl2-mixer "$(d libsdl2-mixer)" "${sdl_find[@]}" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_SAMPLES=OFF
  build_lib sdl2-ttf "$(d libsdl2-ttf)" "${sdl_find[@]}" \
    -DFREETYPE_LIBRARY="$stage/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$stage/include/freetype2" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build_lib sdl2-image "$(d libsdl2-image)" "${sdl_find[@]}" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
  # SQLite as its one-file amalgamation, which its own build makes with tclsh.
  echo "== web deps: sqlite3"
  local sq="$work/build-sqlite"
  mkdir -p "$sq"
  (cd "$sq" && "$(d sqlite3)/configure" --disable-tcl >"$work/sqlite.log" 2>&1 &&
    make sqlite3.c >>"$work/sqlite.log" 2>&1 &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o \
      >>"$work/sqlite.log" 2>&1 &&
    emar rcs "$stage/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$stage/include/") ||
    { tail -30 "$work/sqlite.log"; return 1; }
  # flite: its own configure and makefiles, for the core, US English, its lexicon and the
  # voice slt only; no audio device (the game plays the clips it writes).
  echo "== web deps: flite"
  local fl
  fl=$(d "$voice_source")
  printf 'LEXES += cmulex\nLANGS += usenglish\nVOXES += cmu_us_slt\n' >"$fl/config/zorva.lv"
  (cd "$fl" && emconfigure ./configure --host=i386-pc-linux-gnu --with-audio=none \
    --disable-shared --with-langvox=zorva CFLAGS=-O2 >"$work/flite.log" 2>&1 &&
    make -C src -j "$jobs" >>"$work/flite.log" 2>&1 &&
    make -C lang -j "$jobs" >>"$work/flite.log" 2>&1 &&
    cp build/*/lib/libflite.a build/*/lib/libflite_usenglish.a build/*/lib/libflite_cmulex.a \
      build/*/lib/libflite_cmu_us_slt.a "$stage/lib/" &&
    mkdir -p "$stage/include/flite" && cp include/*.h "$stage/include/flite/") ||
    { tail -30 "$work/flite.log"; return 1; }
  printf '%s\nemscripten=%s\n' "$versions" "$emcc_version" >"$stage/VERSIONS"
  # A finished prefix appears in one rename, so a build stopped half way is never used.
  rm -rf "$prefix"
  mv "$stage" "$prefix"
  rm -rf "$work"
}
# --- end of recipe

if [ -f "$prefix/VERSIONS" ]; then
  echo "== web deps: cached in $prefix"
else
  echo "== web deps: building into $prefix (once for these versions)"
  build_deps
fi
[ "$deps_only" = 1 ] && exit 0

echo "== web build"
mkdir -p "$out"
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DZORVA_WEB_PREFIX="$prefix" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log"; exit 1; }
cmake --build "$out" -j "$jobs"

# The site: the page, the game, its data in two packages (what the title and the menus
# show first, the level pictures and word voices after), icons, manifest, service worker.
site="$out/site"
rm -rf "$site" "$out/pkg"
mkdir -p "$site" "$out/pkg/core" "$out/pkg/more"
page="$root/src/backends/web/page"
cp "$page/index.html" "$page/zorva-page.js" "$page/zorva-page.css" "$out/zorva.js" \
  "$out/zorva.wasm" "$out/voice.js" "$out/voice.wasm" "$root/src/voice/web/module/voice-worker.js" \
  "$site/"
cp -r "$root/data" "$out/pkg/core/data"
find "$out/pkg/core/data" -name README.md -delete
# The first package holds the scenes, the word lists, the languages' text files, the font and what
# the title, the main menu and the level selection (with the parts they place) name; the
# rest comes after.
# The game reads the same list (web-first-scenes.txt) to know which scenes need no wait.
python3 - "$out/pkg/core/data" "$out/pkg/more/data" TitleScene MainMenuScene \
  LevelSelectionScene <<'PY'
import os, re, shutil, sys
core, more, first = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(os.path.join(core, "web-first-scenes.txt"), "w", encoding="utf-8") as f:
    f.write("".join(name + "\n" for name in first))
asset = re.compile(r'"([^"]+\.(?:png|ogg|wav))"')
part = re.compile(r'(?:=|^include)\s*(parts/\S+\.scene)', re.M)
keep, todo, seen = set(), ["scenes/%s.scene" % s for s in first], set()
while todo:
    scene = todo.pop()
    if scene in seen or not os.path.isfile(os.path.join(core, scene)):
        continue
    seen.add(scene)
    text = open(os.path.join(core, scene), encoding="utf-8").read()
    keep.update(asset.findall(text))
    todo.extend("scenes/" + p for p in part.findall(text))
# A language's clips are its own copies of the shipped ones: the first scenes' stay too.
for code in os.listdir(os.path.join(core, "languages")):
    keep.update("languages/%s/%s" % (code, a) for a in list(keep) if a.startswith("voice/"))
for dirpath, _, names in os.walk(core):
    for name in names:
        path = os.path.relpath(os.path.join(dirpath, name), core)
        pack_text = path.startswith("languages/") and "/voice/" not in path
        if path.startswith(("scenes/", "fonts/")) or pack_text \
                or path in ("words.txt", "web-first-scenes.txt") or path in keep:
            continue
        os.makedirs(os.path.dirname(os.path.join(more, path)), exist_ok=True)
        shutil.move(os.path.join(core, path), os.path.join(more, path))
PY
packager=/usr/share/emscripten/tools/file_packager.py
for pkg in core more; do
  (cd "$out/pkg/$pkg" && python3 "$packager" "$site/$pkg.data" --preload data@/data \
    --js-output="$site/$pkg.js" >"$out/pkg/$pkg.log" 2>&1) ||
    { cat "$out/pkg/$pkg.log"; exit 1; }
  # The packager names each package with a random id; the data's own hash keeps builds equal.
  id=$(sha256sum "$site/$pkg.data" | cut -c1-32)
  sed -i -E "s/\"package_uuid\": \"[^\"]*\"/\"package_uuid\": \"$id\"/" "$site/$pkg.js"
done

# Icons: the logo on a square of the title's sky.
python3 - "$root/art/logo.svg" "$out/pkg/icon.svg" <<'PY'
import re, sys
logo = open(sys.argv[1], encoding="utf-8").read()
logo = re.sub(r"<\?xml[^>]*\?>", "", logo)
logo = re.sub(r"<!--.*?-->", "", logo, flags=re.S)
logo = re.sub(r"<svg([^>]*?) width=\"[^\"]*\" height=\"[^\"]*\"",
              r'<svg\1 x="24" y="156" width="464" height="193"', logo, count=1)
open(sys.argv[2], "w", encoding="utf-8").write(
    '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
    '<rect width="512" height="512" rx="100" fill="#A8DDFF"/>' + logo + "</svg>")
PY
icons=""
for size in 48 96 192 512; do
  rsvg-convert -w "$size" -h "$size" "$out/pkg/icon.svg" -o "$site/icon-$size.png"
  icons+="${icons:+,}{\"src\":\"icon-$size.png\",\"sizes\":\"${size}x$size\",\"type\":\"image/png\",\"purpose\":\"any maskable\"}"
done
cat >"$site/manifest.webmanifest" <<JSON
{"name":"Zorva","short_name":"Zorva","description":"A spelling game for young children",
"start_url":"./","scope":"./","display":"fullscreen","orientation":"landscape",
"background_color":"#A8DDFF","theme_color":"#3FA9F5","icons":[$icons]}
JSON

# The service worker caches every file of this build under a name made of their hash, so a
# new build takes the place of the old one.
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$site" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | sed 's/.*/  "&",/')
sed -e "s/@VERSION@/$version/" "$page/sw.js" | awk -v list="$list" '{ if ($0 ~ /@FILES@/) print list; else print }' >"$site/sw.js"

# Served compressed where the browser takes it (tools/serve-web.py).
find "$site" -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.data' -o -name '*.html' \
  -o -name '*.css' -o -name '*.webmanifest' \) -exec gzip -9 -k -n -f {} +
echo "$version" >"$site/VERSION"
echo "== web build ready in $site (build $version)"

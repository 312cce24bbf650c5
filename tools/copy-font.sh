#!/usr/bin/env bash
# Copies the game font, Andika, and its licence from Debian's fonts-sil-andika
# into data/fonts/, where the game carries them. Run it to take a newer Andika.
set -euo pipefail
cd "$(dirname "$0")/.."

package=fonts-sil-andika
if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$package"
fi

mkdir -p data/fonts
cp /usr/share/fonts/truetype/andika/Andika-Regular.ttf data/fonts/
# The package's copyright file holds the licence in Debian's layout: one leading
# space per line and " ." for an empty line. The licence paragraph as plain text is
# the stanza that starts with its own "License:" line.
awk '
  body && /^[^ ]/ { exit }
  body { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
  /^License: OFL-1.1-RFN$/ && blank { body = 1 }
  { blank = ($0 == "") }
' /usr/share/doc/$package/copyright > data/fonts/OFL.txt
version=$(dpkg-query -W -f='${Version}' "$package")
cat > data/fonts/README.md <<NOTE
# The game font

\`Andika-Regular.ttf\` is Andika, a typeface by SIL International designed for
children learning to read: every letter is clear and distinct (a and g in
their single-storey forms, I and l told apart).

It comes from Debian's package \`$package\` (version $version), file
\`/usr/share/fonts/truetype/andika/Andika-Regular.ttf\`, and is licensed under
the SIL Open Font License 1.1, whose text, with the font's copyright notice,
is in \`OFL.txt\` (from the package's copyright file). \`tools/copy-font.sh\`
copies both again.
NOTE
echo "data/fonts: Andika $version"

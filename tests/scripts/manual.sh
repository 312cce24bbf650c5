#!/usr/bin/env bash
# The manual page as the package makes it (help2man on --help with packaging/zorva.h2m)
# tells a parent what they need: the parents' corner and its hold, and what each command
# of the usage does, each under COMMANDS.
# Usage: manual.sh ZORVA
set -euo pipefail
zorva=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v help2man >/dev/null || ! command -v man >/dev/null; then
  echo "SKIP: help2man and man make the manual page"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
help2man --no-info --section 6 --name "spelling game for young children" \
  --include "$root/packaging/zorva.h2m" --output "$work/zorva.6" "$zorva"
MANWIDTH=200 man -l "$work/zorva.6" 2>/dev/null | col -b >"$work/zorva.txt"

section() {  # the text of one section: from its heading to the next
  awk -v want="$1" '/^[A-Z][A-Z \x27]+$/ { on = ($0 == want); next } on' "$work/zorva.txt"
}
corner=$(section "PARENTS' CORNER")
[ -n "$corner" ] || fail "no section PARENTS' CORNER"
for said in "Parents" "held for three seconds" "Word lists" "Settings"; do
  grep -qF -- "$said" <<<"$corner" || fail "the corner's section does not say \"$said\""
done
commands=$(section COMMANDS)
usages=$("$zorva" --help | sed -n 's/^  or:  \(zorva [a-z]* [a-z]*\).*/\1/p')
[ -n "$usages" ] || fail "no command read from --help"
while read -r usage; do
  # The command's own paragraph: its words at the start of a line, then what it does.
  grep -qE "^ +$usage( |$)" <<<"$commands" || fail "COMMANDS does not tell what \"$usage\" does"
done <<<"$usages"
echo "manual: the corner, its hold and every command are told"

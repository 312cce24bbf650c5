#!/usr/bin/env bash
# Makes (once) the virtual environment of the voice tools' Python packages, pinned in
# tools/requirements-voice.txt, outside the repository, and prints its python.
#   "$(tools/voice-venv.sh)" tools/hear.py data/voice/words
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
req="$root/tools/requirements-voice.txt"
key="$(sha256sum "$req" | cut -c1-16)"
venv="${ZORVA_TOOLS_CACHE:-$HOME/.cache/zorva-tools}/venv-$key"
if [ ! -x "$venv/bin/python" ] || [ ! -e "$venv/.complete" ]; then
  rm -rf "$venv"
  python3 -m venv "$venv" >&2
  "$venv/bin/pip" install --quiet -r "$req" >&2
  touch "$venv/.complete"
fi
echo "$venv/bin/python"

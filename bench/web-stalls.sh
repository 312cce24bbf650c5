#!/usr/bin/env bash
# The browser build's stalls in Debian's headless chromium (bench/web-stalls.mjs): the longest
# frame gaps as levels open, and the built-in voice making 20 words, beside a minimal page,
# all while busy threads started here load the machine.
#   bash bench/web-stalls.sh [--openings N] [--load N] [SITE]
#   --openings N  levels opened (default 10)
#   --load N      busy threads beside the browser (default: one a core)
#   SITE          another built site (say, build-web/site of a build from main) measured in
#                 the same run, after this one
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
openings=10 load=$(nproc) other=""
while [ $# -gt 0 ]; do
  case $1 in
    --openings) openings=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "web-stalls: unknown option $1 (try --help)" >&2; exit 2 ;;
    *) other=$(cd "$1" && pwd); shift ;;
  esac
done
# shellcheck source=tests/web/serve.sh
ZORVA_WEB_BUILD_LOG=/dev/null source "$root/tests/web/serve.sh"
urls=("$url")
busy=()
other_server=""
stop() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$other_server" ] || kill "$other_server" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
}
trap stop EXIT
if [ -n "$other" ]; then
  other_log=$(mktemp)
  python3 "$root/tools/serve-web.py" "$other" --port 0 --quiet >"$other_log" 2>&1 &
  other_server=$!
  for _ in $(seq 100); do grep -q '^Zorva is at' "$other_log" && break; sleep 0.1; done
  urls+=("$(sed -n 's/^Zorva is at //p' "$other_log")")
  rm -f "$other_log"
fi
for _ in $(seq "$load"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "== $load busy threads; $openings level openings and 20 words per site"
cd "$root/tests/web"
node "$root/bench/web-stalls.mjs" "$openings" "${urls[@]}"

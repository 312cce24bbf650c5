#!/usr/bin/env bash
# Browser build figures: bytes before the title's first frame as served compressed, the
# whole build, navigation to the first frame, a tap on a level to its first frame, and the
# frames of a level, in Debian's headless chromium against tools/serve-web.py on 127.0.0.1.
#   bash bench/web-bench.sh        (ZORVA_BENCH_RUNS=N page loads for the medians, default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-web-deps.sh" --test
bash "$root/tools/build-web.sh" >/dev/null
(cd "$root/tests/web" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)

log=$(mktemp)
python3 "$root/tools/serve-web.py" "$root/build-web/site" --port 0 --quiet >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q '^Zorva is at' "$log" && break
  sleep 0.1
done
url=$(sed -n 's/^Zorva is at //p' "$log")
[ -n "$url" ] || { echo "the server did not start"; cat "$log"; exit 1; }
cd "$root/tests/web"
ZORVA_WEB_URL=$url node "$root/bench/web-bench.mjs" "$root/build-web/site"

#!/usr/bin/env bash
# The browser tests: builds the web version (dependencies from the cache), serves it on a free
# port of 127.0.0.1 and plays it in Debian's chromium with node's test runner.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bash "$root/tools/install-web-deps.sh" --test
bash "$root/tools/build-web.sh"
(cd "$here" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)

log=$(mktemp)
python3 "$root/tools/serve-web.py" "$root/build-web/site" --port 0 --quiet >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q '^Zorva is at' "$log" && break
  kill -0 $server 2>/dev/null || { cat "$log"; exit 1; }
  sleep 0.1
done
url=$(sed -n 's/^Zorva is at //p' "$log")
[ -n "$url" ] || { echo "the server did not start"; cat "$log"; exit 1; }
echo "== web tests against $url"
cd "$here"
ZORVA_WEB_URL=$url node --test --test-concurrency=1 ./*.test.mjs

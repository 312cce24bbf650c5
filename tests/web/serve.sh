# Sourced by the browser tests and the browser benchmark: builds the web version (its
# dependencies from the cache), installs the pinned test tools and serves the site on a
# free port of 127.0.0.1, leaving its address in $url; the server stops when the caller exits.
# Needs $root, the repository.
bash "$root/tools/install-web-deps.sh" --test
# Its output goes to ZORVA_WEB_BUILD_LOG if set (never reopen /dev/stdout: on a log file
# that would truncate it).
if [ -n "${ZORVA_WEB_BUILD_LOG:-}" ]; then
  bash "$root/tools/build-web.sh" >"$ZORVA_WEB_BUILD_LOG"
else
  bash "$root/tools/build-web.sh"
fi
(cd "$root/tests/web" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)

serve_log=$(mktemp)
python3 "$root/tools/serve-web.py" "$root/build-web/site" --port 0 --quiet >"$serve_log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$serve_log"' EXIT
for _ in $(seq 100); do
  grep -q '^Zorva is at' "$serve_log" && break
  kill -0 $server 2>/dev/null || { cat "$serve_log"; exit 1; }
  sleep 0.1
done
url=$(sed -n 's/^Zorva is at //p' "$serve_log")
[ -n "$url" ] || { echo "the server did not start"; cat "$serve_log"; exit 1; }

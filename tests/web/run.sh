#!/usr/bin/env bash
# The browser tests: builds the web version (dependencies from the cache), serves it on a free
# port of 127.0.0.1 and plays it with node's test runner in each engine of ZORVA_WEB_ENGINES
# (default "chromium firefox webkit"), one after the other; says which engines failed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
engines=${ZORVA_WEB_ENGINES:-chromium firefox webkit}
for engine in $engines; do
  [ -f "$here/engines/$engine.mjs" ] || { echo "no such engine: $engine" >&2; exit 2; }
done
# shellcheck source=tests/web/serve.sh
source "$here/serve.sh"
cd "$here"
failed=()
for engine in $engines; do
  echo "== web tests in $engine against $url"
  run=(node --test --test-concurrency=1 ./*.test.mjs)
  # MiniBrowser has no headless mode: without a display it gets a virtual one.
  if [ "$engine" = webkit ] && [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1280x800x24" "${run[@]}")
  fi
  start=$SECONDS
  if ZORVA_WEB_ENGINE=$engine ZORVA_WEB_URL=$url "${run[@]}"; then
    echo "== web tests in $engine passed ($((SECONDS - start)) s)"
  else
    echo "== web tests in $engine FAILED ($((SECONDS - start)) s)"
    failed+=("$engine")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "== web tests failed in: ${failed[*]}"
  exit 1
fi

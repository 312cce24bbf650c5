#!/usr/bin/env bash
# The browser tests: builds the web version (dependencies from the cache), serves it on a free
# port of 127.0.0.1 and plays it in Debian's chromium with node's test runner.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tests/web/serve.sh
source "$here/serve.sh"
echo "== web tests against $url"
cd "$here"
ZORVA_WEB_URL=$url node --test --test-concurrency=1 ./*.test.mjs

#!/usr/bin/env bash
# Browser build figures: bytes before the title's first frame as served compressed, the
# whole build, navigation to the first frame, a tap on a level to its first frame, and the
# frames of a level, in Debian's headless chromium against tools/serve-web.py on 127.0.0.1.
#   bash bench/web-bench.sh        (ZORVA_BENCH_RUNS=N page loads for the medians, default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/web/serve.sh
ZORVA_WEB_BUILD_LOG=/dev/null source "$root/tests/web/serve.sh"
cd "$root/tests/web"
ZORVA_WEB_ENGINE=chromium ZORVA_WEB_URL=$url node "$root/bench/web-bench.mjs" "$root/build-web/site"

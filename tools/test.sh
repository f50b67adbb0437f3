#!/usr/bin/env bash
# Sets everything up, then runs the whole test suite (under a virtual X display, so the window tests run too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh "$@"
BUILD_DIR="${BUILD_DIR:-build}"
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    runner=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
"${runner[@]}" ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 300

#!/usr/bin/env bash
# Sets everything up, then starts the app: in a window where there is a display, else the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/kelvitbelt "$@"
fi
echo "run: no display here; playing the headless demo"
exec ./build/kelvitbelt --headless --trace - "$@"

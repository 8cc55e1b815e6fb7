#!/usr/bin/env bash
# Sets up, builds and starts the game. Without a display it plays a short
# headless demo and writes a screenshot.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh release glintrun
bin="$PWD/build/release/app/glintrun"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shot="$caller/glintrun-demo.png"
echo "play: no display found; running a 5 s headless demo"
"$bin" --headless --frames 300 --screenshot "$shot" "$@"
echo "play: screenshot written to $shot"

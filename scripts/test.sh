#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs="$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for preset in release asan; do
  echo "== $preset: build"
  ./scripts/build.sh "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done

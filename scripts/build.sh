#!/usr/bin/env bash
# Configures and builds one preset (release, debug or asan); further
# arguments name the targets to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
# A build folder configured with another compiler (the sanitizer build moved
# from gcc to clang) cannot be regenerated: configure it afresh.
if ! cmake --preset "$preset" >/dev/null 2>&1; then
  cmake --preset "$preset" --fresh >/dev/null
fi
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"

#!/bin/sh
# A window asked for smaller than the interface fits in opens at the minimum
# size instead (on a virtual X display).
# usage: window_minimum_size.sh GAME SCRATCH_DIR
set -u
game=$1 scratch=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (scripts/setup.sh installs it)" >&2
  exit 77
fi
status=0
for asked in 200x300 100x900 900x100; do
  rm -rf "$scratch" && mkdir -p "$scratch"
  xvfb-run -a env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game" --frames 2 --size "$asked" --data "$scratch" \
    2> "$scratch/err" > /dev/null
  w=${asked%x*} h=${asked#*x}
  [ "$w" -lt 320 ] && w=320
  [ "$h" -lt 480 ] && h=480
  if ! grep -q "display: window backend, ${w}x${h}" "$scratch/err"; then
    echo "--size $asked: the window is not ${w}x${h}" >&2
    grep "display:" "$scratch/err" >&2
    status=1
  fi
done
exit $status

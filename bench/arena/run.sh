#!/bin/sh
# The arena speed case: one marble shot into 150 standing pins. Prints the
# --stats line of each run (3 by default). Headless runs draw nothing; with
# --draw every frame is also drawn offscreen (real clock, no window); with
# --window the game opens its 540x960 window on $DISPLAY (an Xvfb server will
# do) and draws and presents every frame as in play.
# Usage: bench/arena/run.sh [--draw|--window] [RUNS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
mode=--headless
video=offscreen
case "${1:-}" in
  --draw) mode= ; shift ;;
  --window) mode= ; video=x11 ; shift ;;
esac
runs=${1:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$root"
i=0
while [ "$i" -lt "$runs" ]; do
  rm -rf "$data/run"
  SDL_VIDEODRIVER=$video ALSOFT_DRIVERS=null "$game" $mode --seed 1 --data "$data/run" --profile arena \
    --layout bench/arena/pins150.xml --script bench/arena/shot.txt --stats 2>"$data/log" | tail -n 1
  # A broken script must not pass for a fast run.
  if grep -E "^(script:|expect failed)" "$data/log" >&2; then exit 1; fi
  i=$((i + 1))
done

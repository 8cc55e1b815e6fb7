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
. "$root/bench/statsRuns.sh"
# $mode is empty when drawing: left unquoted so it then adds no word.
stats_runs "$runs" "$video" $mode --profile arena --layout bench/arena/pins150.xml --script bench/arena/shot.txt

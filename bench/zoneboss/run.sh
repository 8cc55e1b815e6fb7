#!/bin/sh
# The omega arena speed case: turret, missiles, lifts with robots and the
# marble in flight (omega.txt, on the shipped arena layout). Prints the --stats line of each headless
# run (3 by default); a script that fails its checks fails the run.
# Usage: bench/zoneboss/run.sh [RUNS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
runs=${1:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$root"
i=0
while [ "$i" -lt "$runs" ]; do
  rm -rf "$data/run"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --headless --seed 1 --data "$data/run" --profile arena \
    --script bench/zoneboss/omega.txt --stats 2>"$data/log" | tail -n 1
  if grep -E "^(script:|expect failed)" "$data/log" >&2; then exit 1; fi
  i=$((i + 1))
done

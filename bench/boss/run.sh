#!/bin/sh
# The boss speed case: three bosses, twenty homing missiles and the marble in
# flight (bosses3.xml, fight.txt). Prints the --stats line of each headless
# run (3 by default); a script that fails its checks fails the run.
# Usage: bench/boss/run.sh [RUNS]   (GLINTRUN=path picks the binary)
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
    --layout bench/boss/bosses3.xml --script bench/boss/fight.txt --stats 2>"$data/log" | tail -n 1
  if grep -E "^(script:|expect failed)" "$data/log" >&2; then exit 1; fi
  i=$((i + 1))
done

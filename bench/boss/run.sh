#!/bin/sh
# The boss speed case: three bosses, twenty homing missiles and the marble in
# flight (bosses3.xml, fight.txt). Prints the --stats line of each headless
# run (3 by default); a script that fails its checks fails the run.
# Usage: bench/boss/run.sh [RUNS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
runs=${1:-3}
. "$root/bench/statsRuns.sh"
stats_runs "$runs" offscreen --headless --profile arena --layout bench/boss/bosses3.xml --script bench/boss/fight.txt

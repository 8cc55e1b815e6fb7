#!/bin/sh
# The omega arena speed case: turret, missiles, lifts with robots and the
# marble in flight (omega.txt, on the shipped arena layout). Prints the --stats line of each headless
# run (3 by default); a script that fails its checks fails the run.
# Usage: bench/zoneboss/run.sh [RUNS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
runs=${1:-3}
. "$root/bench/statsRuns.sh"
stats_runs "$runs" offscreen --headless --profile arena --script bench/zoneboss/omega.txt

#!/bin/sh
# The cylinder-run speed and memory case: a zone-1 run stage of the shipped
# layout, the car carried to each course loader in turn so every loader
# builds its stretch, a second and a half of play at each, every hazard of
# the course moving meanwhile. Prints the --stats line of a run through
# LOADERS loaders (20 by default; its "objects" block is the scene's live
# object count after each frame, median and peak) and the peak resident memory
# of runs through 5 and through LOADERS loaders: a course that frees what it
# leaves behind keeps the two level.
# With --draw the same run is drawn offscreen at 540x960 every frame, pinned
# to two cores (taskset -c 0,1) as on a phone-class machine, and only its
# --stats line is printed.
# Usage: bench/run/run.sh [--draw] [LOADERS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
draw=
if [ "${1:-}" = "--draw" ]; then
  draw=1
  shift
fi
loaders=${1:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# The driver script for a run through $1 loaders.
script() {
  echo 'store.set temaStgN string "1-8"'
  echo 'until title:exists == true'
  echo 'frames 2'
  echo 'call Canvas/title/startBt.startBt.sttbt'
  # Hazards the car lands on must not end the run before the last loader.
  echo 'set rr_Car/rider.balls.invin true'
  echo 'frames 30'
  n=0
  while [ "$n" -lt "$1" ]; do
    echo "set rr_Car:position [0, 6, $((540 * (n + 1)))]"
    echo "until Gcont.rr_cModeLoaderN == $((n + 1)) max 1"
    echo 'frames 90'
    n=$((n + 1))
  done
  echo "expect Gcont.rr_cModeLoaderN == $1"
}

# Runs the game through $1 loaders; prints the --stats line, then the peak RSS in kB.
run() {
  script "$1" >"$work/script.txt"
  rm -rf "$work/data"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$work/rss" "$game" --headless --seed 1 \
    --data "$work/data" --script "$work/script.txt" --stats 2>"$work/log" | tail -n 1
  # A broken script must not pass for a fast run.
  if grep -E "^(script:|expect failed)" "$work/log" >&2; then exit 1; fi
  cat "$work/rss"
}

# The same run drawn offscreen every frame on two cores; prints the --stats line.
drawn() {
  script "$1" >"$work/script.txt"
  rm -rf "$work/data"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c 0,1 "$game" --seed 1 --size 540x960 \
    --data "$work/data" --script "$work/script.txt" --stats 2>"$work/log" | tail -n 1
  if grep -E "^(script:|expect failed)" "$work/log" >&2; then exit 1; fi
}

if [ -n "$draw" ]; then
  drawn "$loaders"
  exit 0
fi
run "$loaders" >"$work/long"
head -n 1 "$work/long"
echo "peak RSS after 5 loaders: $(run 5 | tail -n 1) kB; after $loaders loaders: $(tail -n 1 "$work/long") kB"

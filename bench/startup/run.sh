#!/bin/sh
# The game's performance table in one run, in a real 540x960 window (an Xvfb
# server of its own when DISPLAY is unset) on all cores and pinned to two
# (taskset -c 0,1), the median of RUNS runs (3 by default) of each case:
#   - start to title: process start to the swap that first shows the title
#     (an SDL swap hook, bench/startup/swap_hook.c, preloaded);
#   - title: the title for 2 s; stage: a zone-1 run stage played for 10 s;
#     pins: one marble shot into 150 pins (bench/arena), 10 s;
#   - render p50: the --stats line's wall time of the render phase (it waits
#     for the swap); CPU per frame: user + system time of all threads
#     (getrusage, as /proc reports it) over the frames run;
#   - peak RSS, and peak private memory: RssAnon of /proc/PID/status (heap
#     and anonymous mappings), sampled every 20 ms.
# Usage: bench/startup/run.sh [RUNS]   (GLINTRUN=path picks the binary)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GLINTRUN:-$root/build/release/app/glintrun}
runs=${1:-3}
work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cd "$root"

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  while [ ! -s "$work/display" ]; do sleep 0.05; done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
fi
cc -O2 -shared -fPIC -o "$work/swap_hook.so" bench/startup/swap_hook.c -ldl

printf 'until title:exists == true\nprint frame\nseconds 2\n' >"$work/title.txt"
cat >"$work/stage.txt" <<'EOF'
store.set temaStgN string "1-8"
until title:exists == true
print frame
frames 2
call Canvas/title/startBt.startBt.sttbt
set rr_Car/rider.balls.invin true
seconds 10
EOF
{
  echo 'until title:exists == true'
  echo 'print frame'
  grep -v -e '^#' -e '^until title:exists' bench/arena/shot.txt
} >"$work/pins.txt"

# One run: case name, cpus, then the game's arguments. Appends a JSON line.
measure() {
  name=$1 cpus=$2
  shift 2
  rm -rf "$work/data" "$work/swaps"
  start=$(date +%s%N)
  GLINTRUN_SWAP_LOG="$work/swaps" LD_PRELOAD="$work/swap_hook.so" SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f '%U %S %M' -o "$work/time" taskset -c "$cpus" "$game" --seed 1 --data "$work/data" --stats \
    "$@" >"$work/out" 2>"$work/log" &
  timer=$!
  pid=
  peak=0
  # The game is the timer's child (taskset hands its process over to it).
  while kill -0 "$timer" 2>/dev/null; do
    [ -n "$pid" ] || pid=$(pgrep -P "$timer" | head -n 1 || true)
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/${pid:-0}/status" 2>/dev/null || true)
    if [ -n "$anon" ] && [ "$anon" -gt "$peak" ]; then peak=$anon; fi
    sleep 0.02
  done
  wait "$timer" || { echo "$name: the game failed:" >&2; tail -n 5 "$work/log" >&2; exit 1; }
  if grep -E "^(script:|expect failed)" "$work/log" >&2; then exit 1; fi
  python3 - "$name" "$cpus" "$start" "$peak" "$work" <<'EOF' >>"$work/results"
import json, sys
name, cpus, start, peak, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
lines = open(work + "/out").read().splitlines()
title_frame = json.loads(lines[0])["value"]
stats = json.loads(lines[-1])
user, system, rss = open(work + "/time").read().split()
swaps = [int(x) for x in open(work + "/swaps")]
# The title appears in the loader's last frame's successor: the swap after `title_frame` frames.
print(json.dumps({"case": name, "cpus": cpus, "title_ms": (swaps[title_frame] - start) / 1e6,
                  # Builds before the stats were renamed printed "render_ms".
                  "render_p50_ms": stats.get("render_wall_ms", stats.get("render_ms"))["p50"],
                  "cpu_ms_per_frame": (float(user) + float(system)) * 1000 / stats["frames"],
                  "peak_rss_mib": int(rss) / 1024, "peak_private_mib": peak / 1024}))
EOF
}

i=0
while [ "$i" -lt "$runs" ]; do
  for cpus in "0-$(($(nproc) - 1))" 0,1; do
    measure title "$cpus" --script "$work/title.txt"
    measure stage "$cpus" --script "$work/stage.txt"
    measure pins "$cpus" --profile arena --layout bench/arena/pins150.xml --script "$work/pins.txt"
  done
  i=$((i + 1))
done

python3 - "$work/results" <<'EOF'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
def med(case, two, key):
    return statistics.median(r[key] for r in rows if r["case"] == case and (r["cpus"] == "0,1") == two)
def cells(cases, key, fmt):
    return " | ".join(" / ".join(fmt.format(med(c, two, key)) for c in cases) for two in (False, True))
print("| | all cores | 2 cores |")
print("|---|---|---|")
print("| arena with 150 pins, one shot: render p50, ms |", cells(["pins"], "render_p50_ms", "{:.1f}"), "|")
print("| CPU time per frame (all threads), that arena / a shipped stage, ms |",
      cells(["pins", "stage"], "cpu_ms_per_frame", "{:.1f}"), "|")
print("| peak resident memory, title / stage / 150 pins, MiB |",
      cells(["title", "stage", "pins"], "peak_rss_mib", "{:.0f}"), "|")
print("| peak private memory (heap + anonymous), title / stage / 150 pins, MiB |",
      cells(["title", "stage", "pins"], "peak_private_mib", "{:.0f}"), "|")
print("| process start to the title shown in a window, ms |", cells(["title"], "title_ms", "{:.0f}"), "|")
EOF

# Sourced by the bench scripts. stats_runs RUNS VIDEO [game options...] runs
# the game ($game, from $root) RUNS times on a fresh data folder with --stats
# and prints each run's stats line; a script that fails its checks fails the
# bench, so a broken script cannot pass for a fast run.
stats_runs() {
  runs=$1
  video=$2
  shift 2
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  cd "$root"
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -rf "$data/run"
    SDL_VIDEODRIVER=$video SDL_AUDIODRIVER=dummy "$game" --seed 1 --data "$data/run" "$@" --stats 2>"$data/log" | tail -n 1
    if grep -E "^(script:|expect failed)" "$data/log" >&2; then exit 1; fi
    i=$((i + 1))
  done
}

#!/bin/sh
# Runs date-sensitive scenarios with the system clock set to several days of
# the year: a headless run must not notice which day it is.
# usage: under_dates.sh GAME SCRATCH_DIR SCENARIO_FILE [ARGS...]
set -u
game=$1 scratch=$2 script=$3
shift 3
if ! command -v faketime >/dev/null 2>&1; then
  echo "faketime is not installed (scripts/setup.sh installs it)" >&2
  exit 77
fi
# faketime preloads its library; sanitizer runtimes must not insist on coming first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
status=0
for day in "2026-12-24 10:00:00" "2026-12-25 23:30:00" "2027-01-10 12:00:00" "2027-03-01 08:00:00" \
           "2027-06-15 12:00:00" "2027-10-31 18:00:00"; do
  rm -rf "$scratch" && mkdir -p "$scratch"
  if ! faketime "$day" "$game" --headless --seed 1 --data "$scratch" --script "$script" "$@"; then
    echo "fails with the system clock at $day" >&2
    status=1
  fi
done
exit $status

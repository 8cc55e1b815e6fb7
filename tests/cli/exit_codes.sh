#!/bin/sh
# Runs the game with each command line of exit_cases.txt and checks its exit
# code and what it says on stderr. Window cases run with no display at all.
# usage: exit_codes.sh GAME SCRATCH_DIR
set -u
game=$1 scratch=$2
cases=$(dirname "$0")/exit_cases.txt
rm -rf "$scratch" && mkdir -p "$scratch/folder.xml"
: > "$scratch/empty.xml"
printf '  \n\t\n' > "$scratch/blank.xml"
echo 'stage one: three pins' > "$scratch/text.xml"
printf '<objectPosi>\n  <s0-0>\n</objectPosi>\n' > "$scratch/unclosed.xml"
printf '<?xml version="1.0"?>\n<stages><s0-0/></stages>\n' > "$scratch/wrong-root.xml"
echo 'frobnicate 3' > "$scratch/bad-script.txt"
printf '<objectPosi>\n  <s0-0><Gcont><x>0</x></Gcont></s0-0>\n</objectPosi>\n' > "$scratch/bad-element.xml"

failures=0
while IFS='|' read -r code says args; do
  code=$(echo "$code" | tr -d ' ')
  case "$code" in '' | '#'*) continue ;; esac
  says=$(echo "$says" | sed "s|\\\$S|$scratch|g; s/^ *//; s/ *$//")
  args=$(echo "$args" | sed "s|\\\$S|$scratch|g")
  # Every run starts from an empty data folder, as a first launch does.
  rm -rf "$scratch/data"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    "$game" --data "$scratch/data" $args > "$scratch/out" 2> "$scratch/err" < /dev/null
  got=$?
  problem=""
  if [ "$got" != "$code" ]; then
    problem="exit $got, not $code"
  elif [ -n "$says" ] && ! grep -qF -- "$says" "$scratch/err"; then
    problem="stderr does not say '$says'"
  elif [ "$code" = 2 ] && [ "$(wc -l < "$scratch/err")" != 1 ]; then
    problem="stderr has $(wc -l < "$scratch/err") lines, not one"
  elif [ -s "$scratch/out" ]; then
    problem="something was printed on stdout"
  fi
  if [ -n "$problem" ]; then
    echo "glintrun$args: $problem" >&2
    sed 's/^/  stderr: /' "$scratch/err" >&2
    failures=$((failures + 1))
  fi
done < "$cases"
[ "$failures" = 0 ]

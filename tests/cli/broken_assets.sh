#!/bin/sh
# Breaks one shipped content file at a time in a copy of the asset folder laid
# out as an installed game (<prefix>/bin/glintrun, <prefix>/share/glintrun)
# and checks that the game stops with exit 3 naming that file.
# usage: broken_assets.sh GAME ASSETS SCRATCH_DIR
set -u
game=$1 assets=$2 scratch=$3
status=0
# "FILE|ARGS": FILE (under the asset folder) is broken, then the game runs with ARGS.
for c in "lang/ko.json|--lang ko" "lang/en.json|" "templates/Coin.json|" "scenes/arena.json|" "scenes/loader.json|"; do
  file=${c%%|*} args=${c#*|}
  rm -rf "$scratch" && mkdir -p "$scratch/bin" "$scratch/share/glintrun"
  # A hard link where the file system allows it: the sanitizer build's binary is large.
  ln "$game" "$scratch/bin/glintrun" 2>/dev/null || cp "$game" "$scratch/bin/glintrun"
  for entry in "$assets"/*; do ln -s "$entry" "$scratch/share/glintrun/"; done
  folder=$(dirname "$file")
  rm "$scratch/share/glintrun/$folder" && cp -r "$assets/$folder" "$scratch/share/glintrun/$folder"
  printf '{"half": ' > "$scratch/share/glintrun/$file"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -u GLINTRUN_ASSETS SDL_AUDIODRIVER=dummy "$scratch/bin/glintrun" --headless --frames 1 --data "$scratch/data" $args \
    > /dev/null 2> "$scratch/err"
  got=$?
  if [ "$got" != 3 ] || ! grep -qF "$scratch/share/glintrun/$file: not valid JSON" "$scratch/err"; then
    echo "a broken $file gave exit $got:" >&2
    sed 's/^/  stderr: /' "$scratch/err" >&2
    status=1
  fi
done
exit $status

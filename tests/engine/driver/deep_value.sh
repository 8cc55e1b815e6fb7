#!/bin/sh
# A script value nested 30,000 deep is a script error (exit 2 naming the
# line), not a crash. Usage: deep_value.sh GLINTRUN DATA_DIR
game=$1
data=$2
rm -rf "$data"
depth=30000
open=$(printf "%${depth}s" "" | tr ' ' '[')
close=$(printf "%${depth}s" "" | tr ' ' ']')
err=$(printf 'frames 1\nset Gcont.tsn %s1%s\n' "$open" "$close" | "$game" --headless --data "$data" --script - 2>&1 >/dev/null)
code=$?
rm -rf "$data"
expected="script:2: value nested deeper than 64 levels"
case "$err" in
  *"$expected"*) ;;
  *) echo "stderr lacks '$expected':"; echo "$err" | cut -c1-300; exit 1 ;;
esac
if [ "$code" -ne 2 ]; then
  echo "exit code $code, want 2"
  exit 1
fi

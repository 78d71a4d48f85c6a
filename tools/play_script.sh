#!/bin/sh
# Plays one of the tests' session scripts by hand:
#   tools/play_script.sh tests/app/scripts/pay_wheel.txt [skymerge arguments...]
# ${STATE} in the script becomes build/tests/app/by-hand/<script>/state, so its states,
# screenshots and marks land there instead of the current folder.
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 SCRIPT [skymerge arguments...]" >&2
  exit 2
fi
script=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
out=$build/tests/app/by-hand/$(basename "$script" .txt)
mkdir -p "$out"
sed "s|\${STATE}|$out/state|g" "$script" > "$out/script.txt"
echo "writing under $out" >&2
exec "$build/skymerge" --headless --script "$out/script.txt" "$@"

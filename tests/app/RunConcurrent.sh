#!/bin/sh
# Plays one script with one seed in several copies of the game at once (a busy machine)
# and checks that every copy ends in the same state snapshot.
#   RunConcurrent.sh SKYMERGE SCRIPT COPIES OUTDIR
set -eu
skymerge=$1 script=$2 copies=$3 out=$4
rm -rf "$out"
mkdir -p "$out"
pids=""
i=1
while [ "$i" -le "$copies" ]; do
  sed "s|\${STATE}|$out/state-$i.json|" "$script" > "$out/script-$i.txt"
  "$skymerge" --headless --quiet --script "$out/script-$i.txt" --clock 1767225600 \
    --tz +08:00 --seed 7 > "$out/log-$i.txt" 2>&1 &
  pids="$pids $!"
  i=$((i + 1))
done
status=0
i=1
for pid in $pids; do
  if ! wait "$pid"; then
    echo "copy $i failed:"
    cat "$out/log-$i.txt"
    status=1
  fi
  i=$((i + 1))
done
[ "$status" -eq 0 ] || exit 1
i=2
while [ "$i" -le "$copies" ]; do
  if ! cmp -s "$out/state-1.json" "$out/state-$i.json"; then
    echo "copy $i ended in another state than copy 1:"
    diff "$out/state-1.json" "$out/state-$i.json" || true
    status=1
  fi
  i=$((i + 1))
done
exit "$status"

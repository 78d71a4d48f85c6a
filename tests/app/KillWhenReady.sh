#!/bin/sh
# KillWhenReady.sh MARKER COMMAND...: runs the command and ends it with SIGKILL (kill -9)
# as soon as MARKER exists. Fails when the command ends on its own first.
marker=$1
shift
"$@" &
pid=$!
tries=0
while [ ! -e "$marker" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the run ended (status $?) before $marker appeared"
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 12000 ]; then
    kill -9 "$pid"
    echo "no $marker after two minutes"
    exit 1
  fi
  sleep 0.01
done
kill -9 "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 137 ]; then
  echo "status $status, expected the kill's 137"
  exit 1
fi

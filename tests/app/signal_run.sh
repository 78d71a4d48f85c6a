#!/bin/sh
# signal_run.sh SIGNAL MARK COMMAND...: runs COMMAND, sends it SIGNAL once the file MARK
# exists and exits with its status. COMMAND is killed when it still runs 120 s after its
# start (status 137); 125 when MARK did not appear within 60 s.
sig=$1
mark=$2
shift 2
timeout -s KILL 120 "$@" &
pid=$!
tries=0
until [ -e "$mark" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 1200 ]; then
    echo "signal_run: no $mark after 60 s" >&2
    kill -KILL "$pid"
    wait "$pid"
    exit 125
  fi
  sleep 0.05
done
kill "-$sig" "$pid"
wait "$pid"

#!/bin/sh
# KillWhenReady.sh MARKER COMMAND...: runs the command and ends it with SIGKILL (kill -9)
# once it writes the state MARKER. MARKER is made a FIFO that no one reads, so the run
# blocks opening it, right after the state before it and with no frame played since: the
# kill lands there, not some frames of play later. Fails when the command ends first.
marker=$1
shift
rm -f "$marker"
mkfifo "$marker"
"$@" &
pid=$!
# Blocked opening a FIFO: the kernel's wait shows in wchan; where wchan is hidden, the
# same open call seen twice.
blocked() {
  [ "$(cat /proc/"$pid"/wchan 2>/dev/null)" = wait_for_partner ] && return 0
  first=$(cat /proc/"$pid"/syscall 2>/dev/null)
  case "$first" in "257 "*) ;; *) return 1 ;; esac
  sleep 0.05
  [ "$(cat /proc/"$pid"/syscall 2>/dev/null)" = "$first" ]
}
tries=0
until blocked; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the run ended (status $?) before it wrote $marker"
    rm -f "$marker"
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 12000 ]; then
    kill -9 "$pid"
    echo "no $marker after two minutes"
    rm -f "$marker"
    exit 1
  fi
  sleep 0.01
done
kill -9 "$pid"
wait "$pid"
status=$?
rm -f "$marker"
if [ "$status" -ne 137 ]; then
  echo "status $status, expected the kill's 137"
  exit 1
fi

#!/bin/sh
# Stops the scheduler that cups-start.sh started in $1 and removes its folder.
dir=$1
if [ -f "$dir/cupsd.pid" ]; then
  pid=$(cat "$dir/cupsd.pid")
  kill "$pid" 2>/dev/null || true
  # The folder goes only once the scheduler has let go of it: one still writing there would
  # make the removal fail, and one still listening would take the next run's jobs.
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
    sleep 0.05
    i=$((i + 1))
  done
  kill -9 "$pid" 2>/dev/null || true
fi
[ -f "$dir/instance" ] && rm -f "/etc/cups/cups-pdf-$(cat "$dir/instance").conf"
rm -rf "$dir"

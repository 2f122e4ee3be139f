#!/bin/sh
# Runs the plain caller: its name prompt must come up, take a typed name and return it.
set -eu
caller=$1
library=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$caller" "$library" >"$out" &
pid=$!
# The prompt's caption is one blank.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ $' | head -n 1) || {
  kill "$pid" 2>/dev/null; cat "$out"; echo "the name prompt did not appear"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 Backen
xdotool key Return
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ] || [ "$(cat "$out")" != "Backen" ]; then
  echo "exit $status, output:"; cat "$out"; exit 1
fi

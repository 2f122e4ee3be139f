#!/bin/sh
# Stops the scheduler that cups-start.sh started in $1 and removes its folder.
dir=$1
if [ -f "$dir/cupsd.pid" ]; then
  kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
fi
[ -f "$dir/instance" ] && rm -f "/etc/cups/cups-pdf-$(cat "$dir/instance").conf"
rm -rf "$dir"

#!/bin/sh
# Starts QIV on a program folder of an earlier start, types into the first text field, leaves
# with Esc, and checks that the site file holds the text and is writable again.
# Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
# An earlier start: the start marker is set, so no welcome boxes come.
earlier_start_config 5 20 20

start_qiv
xdotool windowfocus --sync "$window"
# The first text field of the first page lies at 35,130 in the window.
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3
xdotool type --delay 20 'Milch kaufen'
sleep 0.3
! writable "$folder/01 Site.QIV" || fail "typing did not take the lock"
xdotool key Escape
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ "$(sed -n '40p' "$folder/01 Site.QIV" | tr -d '\r')" = "Milch kaufen" ] || {
  echo "site file:"; cat -A "$folder/01 Site.QIV" | head -45; exit 1; }
writable "$folder/01 Site.QIV" || { echo "site file left read-only"; exit 1; }
echo "1 passed, 0 failed"

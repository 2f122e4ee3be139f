#!/bin/sh
# Starts QIV at a zoom step on the screen of the X server it is given, checks that the whole window
# lies on the screen, and leaves through the exit button at the place the layout gives it.
# Arguments: program folder, zoom step, exit button's centre in the window (x y).
# Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
zoom=$2
exit_x=$3
exit_y=$4
# An earlier start, stored at a place that only a larger screen has.
earlier_start_config "$zoom" 700 20

start_qiv
screen=$(xdotool getdisplaygeometry)
screen_w=${screen% *}
screen_h=${screen#* }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "screen ${screen_w}x${screen_h}, window ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "window starts off the screen"
[ $((X + WIDTH)) -le "$screen_w" ] || fail "window wider than the screen allows"
[ $((Y + HEIGHT)) -le "$screen_h" ] || fail "window higher than the screen allows"
# The exit button: a click there saves and ends the program.
xdotool mousemove --sync $((X + exit_x)) $((Y + exit_y)) click 1
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ "$(sed -n '23p' "$folder/Config.QIV" | tr -d '\r')" = "$zoom" ] || fail "zoom step not kept"
echo "1 passed, 0 failed"

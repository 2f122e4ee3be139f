#!/bin/sh
# Starts QIV, opens the configuration with F2, chooses "Zoom 80%" on the page "Layout" and
# confirms: QIV ends and starts again from its program folder, with line 22 of Config.QIV at
# "3" and the window at its 80 % size. Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/config_dialog.sh"
fresh_program_folder "$1"
earlier_start_config 5 20 20

start_qiv
xdotool windowfocus --sync "$window"
xdotool key F2
open_dialog_page Layout
choose_zoom_item 3
xdotool key F12

# The old instance ends by itself once the new one is on its way.
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
newpid=$(wait_for_process "$folder/QIV.Exe") || fail "QIV was not started again"
trap 'kill "$newpid" 2>/dev/null; rm -rf "$folder"' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV$' | head -n 1) || true
[ -n "$window" ] || fail "the new instance shows no window"
[ "$(sed -n '23p' "$folder/Config.QIV" | tr -d '\r')" = "3" ] || {
  echo "Config.QIV:"; cat -A "$folder/Config.QIV" | head -40; exit 1; }
# The new instance has the 80 % window of a 1280 x 1024 screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 935 ] && [ "$HEIGHT" -eq 692 ] || fail "the new window is ${WIDTH} x ${HEIGHT}, not 935 x 692"
echo "1 passed, 0 failed"

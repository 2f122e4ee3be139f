#!/bin/sh
# The X selection of the first text field: the field hands its text over only when another
# program asks for it, so what that program gets is checked here, for a selection inside one
# line and for one over three lines that starts and ends inside a line. Needs an X display
# (tests/support/with_xvfb.sh gives each test one); $2 is the clipboard tool.
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
tool=$2
earlier_start_config 5 20 20
site_with_first_field 'erste Zeile' 'zweite' 'dritte Zeile'

start_qiv
xdotool windowfocus --sync "$window"
# The first text field of the first page lies at 35,130 in the window.
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3

# $1: the keys that make the selection; $2: the text that the X selection must give.
selection_gives() {
  xdotool key ctrl+Home Right Right
  xdotool key $1
  sleep 0.3
  got=$("$tool" get-selection)
  [ "$got" = "$2" ] || fail "after \"$1\" the X selection gives \"$got\", not \"$2\""
}
selection_gives 'shift+Right shift+Right shift+Right' 'ste'
selection_gives 'shift+ctrl+End shift+Left shift+Left shift+Left shift+Left shift+Left' "$(printf 'ste Zeile\nzweite\ndritte ')"

xdotool key Escape
wait "$pid" || fail "QIV did not end cleanly"
echo "1 passed, 0 failed"

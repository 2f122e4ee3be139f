#!/bin/sh
# The first text field holds "first", a line of 25,000 characters (words of eight letters and a
# blank) and "last". From the start of the long line, 1,300 words are selected with
# Shift+Ctrl+Right and deleted; Ctrl+S must save "first", the rest of the long line and "last"
# as three lines. Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
earlier_start_config 5 20 20

long=$(awk 'BEGIN {
  s = ""
  for (k = 0; length(s) < 25000; k++) {
    for (j = 0; j < 8; j++) s = s sprintf("%c", 97 + (k * 7 + j * 3) % 26)
    s = s " "
  }
  print substr(s, 1, 25000)
}')
rest=$(printf '%s' "$long" | cut -c 11701-)
site_with_first_field first "$long" last

start_qiv
xdotool windowfocus --sync "$window"
# The first text field of the first page lies at 35,130 in the window.
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3
xdotool key ctrl+Home Down
xdotool key --delay 2 --repeat 1300 ctrl+shift+Right
xdotool key Delete ctrl+s

saved() {
  [ "$(sed -n '40p' "$folder/01 Site.QIV" | tr -d '\r')" = first ] &&
    [ "$(sed -n '41p' "$folder/01 Site.QIV" | tr -d '\r')" = "$rest" ] &&
    [ "$(sed -n '42p' "$folder/01 Site.QIV" | tr -d '\r')" = last ] &&
    [ "$(sed -n '43p' "$folder/01 Site.QIV" | tr -d '\r')" = ____1 ]
}
tries=0
until saved; do
  tries=$((tries + 1))
  if [ "$tries" -gt 40 ]; then
    echo "the field's lines in the site file:"
    sed -n '40,43p' "$folder/01 Site.QIV" | tr -d '\r' | cut -c 1-80
    sed -n '40,43p' "$folder/01 Site.QIV" | tr -d '\r' | awk '{ print length($0) " characters" }'
    fail "the saved lines are not first, the rest of the long line, last"
  fi
  sleep 0.5
done
leave_qiv saved

#!/bin/sh
# The first text field holds one paragraph of 427 characters that the field shows over many
# rows: "findme word0 word1 ... word59 findme end". F4, "findme" and Return select the first
# hit; F3 must select the second one, far below, exactly: the typed "FOUND" then replaces it,
# and Ctrl+S saves "findme word0 ... word59 FOUND end". Needs an X display
# (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
earlier_start_config 5 20 20

words=$(seq 0 59 | awk '{ printf "word%d ", $1 }')
paragraph="findme ${words}findme end"
expected="findme ${words}FOUND end"
[ "${#paragraph}" -eq 427 ] || fail "the paragraph has ${#paragraph} characters"
site_with_first_field "$paragraph"

start_qiv
xdotool windowfocus --sync "$window"
xdotool key F4
sleep 0.3
xdotool type --delay 20 findme
xdotool key Return
sleep 0.3
xdotool key F3
sleep 0.3
xdotool type --delay 20 FOUND
xdotool key ctrl+s

saved() { [ "$(sed -n '40p' "$folder/01 Site.QIV" | tr -d '\r')" = "$expected" ]; }
tries=0
until saved; do
  tries=$((tries + 1))
  if [ "$tries" -gt 40 ]; then
    echo "the field's line in the site file:"
    sed -n '40p' "$folder/01 Site.QIV" | tr -d '\r'
    fail "F3 did not select the second hit"
  fi
  sleep 0.5
done
leave_qiv saved

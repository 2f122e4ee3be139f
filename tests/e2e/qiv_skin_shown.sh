#!/bin/sh
# Starts the laid-out QIV with the delivered skin "Ozean" and compares points of the screen
# with the skin's pictures where the window's layout puts them. Needs an X display
# (tests/support/with_xvfb.sh gives each test one); $2 is the probe program.
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
probe=$2
skin="$folder/Skins/Ozean"

# A configuration of an earlier start (no welcome boxes) that names the skin.
earlier_start_config 5 20 20 "Site 1" "Site 2" - "$skin"

start_qiv
eval "$(xdotool getwindowgeometry --shell "$window")"
W=$WIDTH
H=$HEIGHT
# The frame's pixel constants do not scale: each picture lies at a fixed distance from the
# window's edges or from the logo column, which starts 100 pixels before the right edge.
logo=$((W - 100))
right=$((W - 130))
top_left=$(((logo - 1100) / 2))
side_top=$(((H - 900) / 2))
points="
TopLeft.JPG:15:42:15:42
DownLeft.JPG:15:85:15:$((H - 15))
TopRight.JPG:85:15:$((right - 70 + 85)):15
DownRight.JPG:335:85:$((right - 220 + 335)):$((H - 15))
Top.JPG:$((500 - top_left)):10:500:10
Down.JPG:$((500 - top_left)):20:500:$((H - 10))
Left.JPG:10:400:10:$((side_top + 400))
Right.JPG:120:300:$((right + 120)):$((side_top + 300))
Logo.JPG:50:40:$((logo + 50)):40
Minimize.JPG:9:4:$((logo + 60 + 9)):6
X.JPG:9:3:$((logo + 79 + 9)):5
"
# The window is painted shortly after it shows.
tries=0
until "$probe" "$skin" "$X" "$Y" $points > "$folder/probe.txt" 2>&1; do
  tries=$((tries + 1))
  [ $tries -lt 80 ] || { cat "$folder/probe.txt"; fail "skin pictures not where the layout puts them (window $X,$Y ${W}x$H)"; }
  sleep 0.25
done
grep 'not compared' "$folder/probe.txt" || true
xdotool windowfocus --sync "$window" key Escape
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "1 passed, 0 failed"

# Shared by the scripts that drive the configuration dialog under Xvfb.

# Waits for the configuration dialog and shows the page named $1: a click into the tree's
# empty part gives it the keyboard, and the page's first letter selects its node.
open_dialog_page() {
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV Configuration$' | head -n 1) || true
  [ -n "$dialog" ] || fail "no configuration dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool mousemove --window "$dialog" 60 330 click 1
  xdotool type --delay 50 "$(printf %.1s "$1")"
}

# Clicks item $1 (0 to 6) of the zoom choice: the group stands at 386,28 in the dialog, its
# seven items share its 200 pixels below a caption line of about 13.
choose_zoom_item() {
  xdotool mousemove --window "$dialog" 400 $((28 + 13 + 26 * $1 + 13)) click 1
}

# Prints the id of a process running program $1 once there is one (20 s at most).
wait_for_process() {
  for i in $(seq 200); do
    p=$(pgrep -f -x "$1" | head -n 1) || true
    [ -n "$p" ] && { echo "$p"; return 0; }
    sleep 0.1
  done
  return 1
}

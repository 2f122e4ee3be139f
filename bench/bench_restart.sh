#!/bin/sh
# Times QIV's restart after the configuration dialog: from the confirming key to the new
# instance's window shown, over five runs. Run as: xvfb-run -a sh bench/bench_restart.sh build/QIV
set -eu
here=$(dirname "$0")
. "$here/../tests/e2e/common.sh"
. "$here/../tests/e2e/config_dialog.sh"
export QT_QPA_PLATFORM=xcb
fresh_program_folder "$1"
write_earlier_config "$folder/Config.QIV"
now() { date +%s%N; }

"$folder/QIV.Exe" &
times=""
for run in 1 2 3 4 5; do
  old=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV$' | head -n 1)
  xdotool windowfocus --sync "$old"
  xdotool key F2
  open_dialog_page Layout
  # Another zoom step each time, so that every confirmation asks for a restart.
  choose_zoom_item $((run % 2 + 3))
  start=$(now)
  xdotool key F12
  new=
  until [ -n "$new" ]; do
    [ $(( ($(now) - start) / 1000000000 )) -lt 20 ] || fail "no new window"
    new=$(xdotool search --onlyvisible --name '^QIV$' 2>/dev/null | grep -v "^$old\$" | head -n 1) || true
  done
  times="$times $(( ($(now) - start) / 1000000 ))"
done
kill "$(wait_for_process "$folder/QIV.Exe")" 2>/dev/null || true
echo "restart, confirming key to new window shown (ms):$times"

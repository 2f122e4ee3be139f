#!/bin/sh
# Times QIV's restart after the configuration dialog, over five runs: from the old window
# gone to the new instance's window shown, and from the confirming key to that. Run as: xvfb-run -a sh bench/bench_restart.sh build/QIV
set -eu
here=$(dirname "$0")
. "$here/../tests/e2e/common.sh"
. "$here/../tests/e2e/config_dialog.sh"
export QT_QPA_PLATFORM=xcb
fresh_program_folder "$1"
earlier_start_config 5 20 20
now() { date +%s%N; }

"$folder/QIV.Exe" &
pid=$!
times=""
total=""
for run in 1 2 3 4 5; do
  old=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^QIV$' | head -n 1)
  xdotool windowfocus --sync "$old"
  xdotool key F2
  open_dialog_page Layout
  # Another zoom step each time, so that every confirmation asks for a restart.
  choose_zoom_item $((run % 2 + 3))
  start=$(now)
  xdotool key F12
  # Window ids may come again once their client is gone: the processes tell old from new.
  while kill -0 "$pid" 2>/dev/null; do
    [ $(( ($(now) - start) / 1000000000 )) -lt 20 ] || fail "QIV did not end"
    sleep 0.005
  done
  gone=$(now)
  pid=$(wait_for_process "$folder/QIV.Exe") || fail "QIV was not started again"
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^QIV$' >/dev/null || fail "no new window"
  times="$times $(( ($(now) - gone) / 1000000 ))"
  total="$total $(( ($(now) - start) / 1000000 ))"
done
kill "$pid" 2>/dev/null || true
echo "restart, old instance gone to new window shown (ms):$times"
echo "restart, confirming key to new window shown (ms):$total"

#!/bin/sh
# Times the start of QIV on an empty site to its shown window, side by side with a bare Qt
# window started the same way, over seven runs each. A desktop has a session bus, and without
# one Qt's tray and theme lookups wait on a bus that never comes, so run it inside one:
#   dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
#     sh bench/bench_startup.sh build/QIV build/bench/bench_barewindow
set -eu
here=$(dirname "$0")
. "$here/../tests/e2e/common.sh"
. "$here/../tests/e2e/config_dialog.sh"
export QT_QPA_PLATFORM=xcb
fresh_program_folder "$1"
earlier_start_config 5 20 20
bare=$2
now() { date +%s%N; }

# Milliseconds from the start of the command to its window shown.
shown_after() {
  name=$1; shift
  start=$(now)
  "$@" &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1; do
    [ $(( ($(now) - start) / 1000000000 )) -lt 20 ] || fail "no window of $*"
  done
  echo $(( ($(now) - start) / 1000000 ))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

qiv=""
ref=""
for run in 1 2 3 4 5 6 7; do
  ref="$ref $(shown_after '^Bare$' "$bare")"
  qiv="$qiv $(shown_after '^QIV$' "$folder/QIV.Exe")"
done
q=$(echo "$qiv" | median)
r=$(echo "$ref" | median)
echo "bare Qt window shown (ms):$ref   median $r"
echo "QIV, empty site, window shown (ms):$qiv   median $q"
echo "QIV / bare window: $(awk "BEGIN { printf \"%.2f\", $q / $r }")"

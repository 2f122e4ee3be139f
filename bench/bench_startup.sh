#!/bin/sh
# Times the start of the built QIV as a user meets it, side by side with a bare Qt window
# started the same way (bench_windowwatch): to the mapped window, and to a quiet program (no
# more CPU time for 300 ms), for an empty site, a site of 120,000 lines and a site holding one line of 1,000,000
# characters; seven runs each. A desktop has a session bus, and without one Qt's tray and
# theme lookups wait on a bus that never comes, so run it inside one:
#   dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
#     sh bench/bench_startup.sh build/QIV build/bench/bench_barewindow build/bench/bench_bignotes
set -eu
here=$(dirname "$0")
. "$here/../tests/e2e/common.sh"
export QT_QPA_PLATFORM=xcb
fresh_program_folder "$1"
earlier_start_config 5 20 20
bare=$2
writer=$3
watch=$(dirname "$bare")/bench_windowwatch

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  label=$1; shift
  shown=""; quiet=""
  for run in 1 2 3 4 5 6 7; do
    times=$("$watch" "$@") || fail "no window of $*"
    shown="$shown ${times% *}"
    quiet="$quiet ${times#* }"
  done
  echo "$label: shown (ms):$shown   median $(echo "$shown" | median)"
  echo "$label: quiet (ms):$quiet   median $(echo "$quiet" | median)"
  eval "${label%% *}_shown=$(echo "$shown" | median)"
  eval "${label%% *}_quiet=$(echo "$quiet" | median)"
}

measure "bare window" Bare "$bare"
for kind in empty big long; do
  "$writer" --write-site "$kind" "$folder/01 Site.QIV"
  measure "$kind site" QIV "$folder/QIV.Exe"
done
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
echo "empty site shown / bare window shown: $(ratio "$empty_shown" "$bare_shown")"
echo "line of 1,000,000 characters quiet / 120,000 lines quiet: $(ratio "$long_quiet" "$big_quiet")"

#!/bin/sh
# Times the start of the built QIV as a user meets it, side by side with a bare Qt window
# started the same way (bench_windowwatch): to the mapped window, and to a quiet program (no
# more CPU time for 300 ms), for an empty site, a site of 120,000 lines and a site holding one line of 1,000,000
# characters; eleven runs each, taking turns. A desktop has a session bus, and without one Qt's tray and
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

# A program folder of its own for each kind of site, all set up before the first run.
kinds="empty big long"
for kind in $kinds; do
  mkdir "$folder/$kind"
  for part in "$folder"/*; do
    case "$(basename "$part")" in empty|big|long) ;; *) cp -a "$part" "$folder/$kind/" ;; esac
  done
  "$writer" --write-site "$kind" "$folder/$kind/01 Site.QIV"
done

# The runs take turns, so that the machine's ups and downs fall on every case alike.
runs=11
bare_shown=""; bare_quiet=""
for kind in $kinds; do eval "${kind}_shown=''; ${kind}_quiet=''"; done
for run in $(seq $runs); do
  times=$("$watch" Bare "$bare") || fail "no window of $bare"
  bare_shown="$bare_shown ${times% *}"; bare_quiet="$bare_quiet ${times#* }"
  for kind in $kinds; do
    times=$("$watch" QIV "$folder/$kind/QIV.Exe") || fail "no window of QIV with the $kind site"
    eval "${kind}_shown=\"\$${kind}_shown ${times% *}\"; ${kind}_quiet=\"\$${kind}_quiet ${times#* }\""
  done
done

report() {
  eval "shown=\$$1_shown; quiet=\$$1_quiet"
  echo "$2: shown (ms):$shown   median $(echo "$shown" | median)"
  echo "$2: quiet (ms):$quiet   median $(echo "$quiet" | median)"
  eval "$1_shown_median=$(echo "$shown" | median); $1_quiet_median=$(echo "$quiet" | median)"
}
report bare "bare window"
report empty "empty site"
report big "big site"
report long "long site"
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
echo "empty site shown / bare window shown: $(ratio "$empty_shown_median" "$bare_shown_median")"
echo "empty site quiet / bare window quiet: $(ratio "$empty_quiet_median" "$bare_quiet_median")"
echo "line of 1,000,000 characters quiet / 120,000 lines quiet: $(ratio "$long_quiet_median" "$big_quiet_median")"

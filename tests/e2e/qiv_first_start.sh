#!/bin/sh
# Starts the laid-out QIV from a fresh copy of its program folder as a user would, answers the
# welcome boxes, leaves with Esc, and checks both data files. Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"

"$folder/QIV.Exe" &
pid=$!

# Three welcome boxes come after the window; each is answered with Return.
for i in 1 2 3; do
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Information$' | head -n 1) || true
  [ -n "$box" ] || fail "welcome box $i did not come"
  xdotool windowfocus --sync "$box" key Return
  sleep 0.3
done
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV$' | head -n 1) || true
[ -n "$window" ] || fail "no main window"
xdotool windowfocus --sync "$window" key Escape
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }

lines() { tr -cd '\n' < "$1" | wc -c; }
crlf_only() { [ "$(tr -cd '\r' < "$1" | wc -c)" -eq "$(lines "$1")" ]; }
site="$folder/01 Site.QIV"
config="$folder/Config.QIV"
[ -f "$site" ] || fail "no site file"
[ -f "$config" ] || fail "no Config.QIV"
[ "$(lines "$site")" -eq 63 ] || fail "site file has $(lines "$site") lines"
[ "$(lines "$config")" -eq 65 ] || fail "Config.QIV has $(lines "$config") lines"
crlf_only "$site" || fail "site file lines do not end in CR LF"
crlf_only "$config" || fail "Config.QIV lines do not end in CR LF"
[ "$(sed -n '35p' "$config" | tr -d '\r')" = "Start! V 1.55" ] || fail "no start marker"
[ "$(sed -n '3p;4p' "$config" | tr -d '\r' | tr '\n' ,)" = "ToDo,Notizen," ] || fail "site names"
# The exit wrote the plugin defaults that the start-up filled in.
[ "$(sed -n '42p' "$config" | tr -d '\r')" = "Kesto-Timer" ] || fail "plugin slot 3"
[ "$(sed -n '39p' "$site" | tr -d '\r')" = "@@@END OF DESC@@@" ] || fail "site file format"
writable "$site" || fail "site file left read-only"
echo "1 passed, 0 failed"

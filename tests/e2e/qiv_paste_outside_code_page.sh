#!/bin/sh
# Another program puts "ő€😀" on the clipboard; pasted into the first text field, it shows as
# the site file keeps it ("ö€?"), a box tells which characters were replaced, Ctrl+S writes
# that, and after a restart the field shows what the file holds. Needs an X display
# (tests/support/with_xvfb.sh gives each test one); $2 is the clipboard tool.
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
tool=$2
earlier_start_config 5 20 20

# An empty site: 28 empty headings, six unnamed pages, version, time, calendar, design and
# 24 empty text fields.
{
  for i in $(seq 28); do printf '\r\n'; done
  for i in $(seq 6); do printf ' - \r\n'; done
  printf 'V 1.55\r\nMo, 1.Jan 10:00 \r\n0\r\n0\r\n@@@END OF DESC@@@\r\n'
  for k in $(seq 23); do printf '____%s\r\n' "$k"; done
  printf '@@@END OF FILE@@@\r\n'
} > "$folder/01 Site.QIV"

"$tool" set 'ő€😀' &
holder=$!
start_qiv
xdotool windowfocus --sync "$window"
# The first text field of the first page lies at 35,130 in the window.
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3
xdotool key ctrl+v
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Information$' | head -n 1) || true
[ -n "$box" ] || fail "no box told of the replaced characters"
xdotool windowfocus --sync "$box" key Return
sleep 0.3
xdotool windowfocus --sync "$window"
xdotool key ctrl+s

# Windows-1252: ö is F6, € is 80.
kept=$(printf '\366\200?')
saved() { [ "$(sed -n '40p' "$folder/01 Site.QIV" | tr -d '\r')" = "$kept" ]; }
tries=0
until saved; do
  tries=$((tries + 1))
  if [ "$tries" -gt 40 ]; then
    echo "the field's first line in the site file:"
    sed -n '40p' "$folder/01 Site.QIV" | od -c | head -3
    fail "the saved line is not ö€? in the code page"
  fi
  sleep 0.5
done
xdotool key Escape
wait "$pid" || fail "QIV did not end cleanly"
kill "$holder" 2>/dev/null || true

# After a restart the field shows what the file holds.
start_qiv
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3
xdotool key ctrl+a ctrl+c
sleep 0.3
shown=$("$tool" get)
[ "$shown" = 'ö€?' ] || fail "after the restart the field shows \"$shown\""
xdotool key Escape
wait "$pid" || fail "QIV did not end cleanly"
echo "1 passed, 0 failed"

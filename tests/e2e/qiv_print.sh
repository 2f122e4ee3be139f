#!/bin/sh
# Starts QIV on a site with known text, opens the print preview with F5, prints it with F5
# in the preview and checks that the preview closed and the printed PDF holds the title block
# and the text. Needs an X display (tests/support/with_xvfb.sh gives each test one) and the tests' CUPS queue (QIV_CUPS_DIR).
set -eu
. "$(dirname "$0")/common.sh"
if [ -f "$QIV_CUPS_DIR/unavailable" ]; then
  echo "skipped: no CUPS scheduler for the test: $(cat "$QIV_CUPS_DIR/unavailable")"
  exit 0
fi
fresh_program_folder "$1"
marker="Druckprobe$$"
earlier_start_config 5 20 20 "$marker"
{
  printf 'Seite eins\r\nEinkauf\r\n'
  for i in $(seq 26); do printf '\r\n'; done
  for i in $(seq 6); do printf ' - \r\n'; done
  printf 'V 1.55\r\n14.12.2026 10:00:00\r\n0\r\n0\r\n@@@END OF DESC@@@\r\n'
  printf 'Milch kaufen\r\nBrot holen\r\n'
  for i in $(seq 23); do printf '____%s\r\n' "$i"; done
  printf '@@@END OF FILE@@@\r\n'
} > "$folder/01 Site.QIV"

start_qiv
xdotool windowfocus --sync "$window"
xdotool key F5

# The preview is the second visible window of the process.
preview=""
for i in $(seq 200); do
  preview=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -v "^$window\$" | head -n 1) || true
  [ -n "$preview" ] && break
  sleep 0.1
done
[ -n "$preview" ] || fail "F5 showed no print preview"
xdotool windowfocus --sync "$preview"
xdotool key F5

closed=""
for i in $(seq 600); do
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -q "^$preview\$" || { closed=1; break; }
  sleep 0.1
done
[ -n "$closed" ] || fail "F5 in the preview did not close it"

# The job's PDF, found by the site name in its first line.
text=""
for i in $(seq 1200); do
  for f in "$QIV_CUPS_DIR"/out/*.pdf; do
    [ -f "$f" ] || continue
    t=$(pdftotext -layout "$f" - 2>/dev/null) || continue
    case "$t" in *"$marker"*"Brot holen"*) text=$t; break ;; esac
  done
  [ -n "$text" ] && break
  sleep 0.1
done
[ -n "$text" ] || fail "no printed PDF with the site's text; the scheduler's log ends:
$(tail -n 30 "$QIV_CUPS_DIR/log/error_log" 2>/dev/null)"
expect() {
  printf '%s\n' "$text" | sed 's/^ *//; s/ *$//; s/  */ /g' | grep -q -x -F -- "$1" ||
    fail "the printed pages lack the line '$1'; they hold:
$text"
}
expect "$marker [Site 1]"
expect ":::::::::::::::::::::::::::::::::"
expect "Einkauf"
expect "Milch kaufen"
expect "Brot holen"

xdotool windowfocus --sync "$window"
xdotool key Escape
wait "$pid" || fail "QIV did not end cleanly"
echo "1 passed, 0 failed"

#!/bin/sh
# Backs the data up through the configuration dialog (F9, "Daten sichern", Esc), checks the
# backup folder and Config.QIV, then changes a site, recovers it (F9, "Daten retten", "Ja",
# Esc) and checks that QIV restarted on the backed-up site file. Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
backup="$folder/Backup"
# An earlier start whose backup folder is the program folder's Backup.
earlier_start_config 5 20 20 ToDo Notizen "$backup"

# Waits up to 30 s for a condition given as a command.
wait_for() { i=0; until "$@"; do i=$((i + 1)); [ $i -lt 300 ] || return 1; sleep 0.1; done; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window_named "$1")" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
# The dialog's buttons lie on the Backup page at fixed places of the dialog.
click_in_config() {
  config=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV Configuration$' | head -n 1) || true
  [ -n "$config" ] || fail "no configuration dialog"
  xdotool mousemove --window "$config" "$1" "$2" click 1
}
type_note() {
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 60 160 click 1
  sleep 0.3
  xdotool type --delay 20 "$1"
  sleep 0.3
}

start_qiv
type_note 'Erste Fassung'

# Backup: F9 saves the site and opens the Backup page.
xdotool windowfocus --sync "$window" key F9
click_in_config 216 101
wait_for shown '^Backup$' || true
wait_for gone '^Backup$' || fail "the backup dialog did not close"
xdotool windowfocus --sync "$config" key Escape
wait_for gone '^QIV Configuration$' || fail "the configuration dialog did not close"
for file in "$folder"/*" Site.QIV"; do
  cmp -s "$file" "$backup/$(basename "$file")" || fail "backup of $(basename "$file") differs"
done
grep -q 'Erste Fassung' "$folder/01 Site.QIV" || fail "the site was not saved before the backup"
# The dialog's OK wrote only the time and the caption of the backup over the copied file.
[ "$(sed '28d;32d' "$folder/Config.QIV")" = "$(sed '28d;32d' "$backup/Config.QIV")" ] || fail "backup of Config.QIV differs"
[ "$(sed -n '32p' "$folder/Config.QIV" | tr -d '\r')" = "Letztes Backup: $backup" ] || fail "line 31: $(sed -n '32p' "$folder/Config.QIV")"
[ -n "$(sed -n '28p' "$folder/Config.QIV" | tr -d '\r')" ] && [ "$(sed -n '28p' "$folder/Config.QIV" | tr -d '\r')" != "-" ] ||
  fail "line 27 records no backup time"
saved_site=$(cat "$backup/01 Site.QIV" | od -An -tx1)

# Recovery after a change.
type_note ' und zweite'
xdotool windowfocus --sync "$window" key F9
click_in_config 216 151
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Bestätigung$' | head -n 1) || true
[ -n "$question" ] || fail "no recovery question"
xdotool windowfocus --sync "$question" key Return
wait_for gone '^Bestätigung$' || fail "the question stayed"
wait_for gone '^Datenwiederherstellung$' || fail "the recovery dialog did not close"
xdotool windowfocus --sync "$config" key Escape
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
# The old instance started the new one and wrote nothing over the recovered files.
[ "$(od -An -tx1 < "$folder/01 Site.QIV")" = "$saved_site" ] || fail "the recovered site file was overwritten"
new=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV$' | head -n 1) || true
[ -n "$new" ] || fail "QIV did not restart"
pid=$(xdotool getwindowpid "$new")
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
xdotool windowfocus --sync "$new" key Escape
wait_for sh -c "! kill -0 $pid 2>/dev/null" || fail "the restarted QIV did not end"
pid=
[ "$(od -An -tx1 < "$folder/01 Site.QIV")" = "$saved_site" ] || fail "the restarted QIV changed the site file"
echo "1 passed, 0 failed"

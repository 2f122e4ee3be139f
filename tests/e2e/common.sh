# Shared by the end-to-end scripts: a fresh copy of the laid-out program folder in $folder,
# removed at the end, and small checks.

# Whether a file carries any write permission bit (root may write either way).
writable() { case "$(stat -c %A "$1")" in *w*) return 0 ;; *) return 1 ;; esac; }

# Copies the program folder given as $1 into a new temporary folder, without data files.
fresh_program_folder() {
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cp -a "$1/." "$folder/"
  rm -f "$folder"/*.QIV
}

# Ends the test with a message, stopping QIV when it runs.
fail() { echo "$1"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# A Config.QIV of an earlier start (no welcome boxes): zoom step $1, window position $2, $3,
# and optionally the names of sites 1 and 2 ($4, $5; "ToDo" and "Notizen"), the backup
# folder $6 and the skin folder $7 (both "-").
earlier_start_config() {
  {
    printf '1\r\n0\r\n%s\r\n%s\r\n' "${4:-ToDo}" "${5:-Notizen}"
    for i in $(seq 18); do printf '\r\n'; done
    printf '%s\r\n0\r\n%s\r\n0\r\n1\r\n-\r\n%s\r\n%s\r\n%s\r\n-\r\nTimes New Roman\r\n0\r\nStart! V 1.55\r\n' \
      "$1" "${6:--}" "${7:--}" "$2" "$3"
    for i in $(seq 30); do printf '\r\n'; done
  } > "$folder/Config.QIV"
}

# Starts QIV from the program folder and waits for its window: $pid and $window.
start_qiv() {
  "$folder/QIV.Exe" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QIV$' | head -n 1) || true
  [ -n "$window" ] || fail "no main window"
}

# The site file of site 1: empty headings, six unnamed pages, and the lines given as arguments
# in the first text field.
site_with_first_field() {
  {
    for i in $(seq 28); do printf '\r\n'; done
    for i in $(seq 6); do printf ' - \r\n'; done
    printf 'V 1.55\r\nMo, 1.Jan 10:00 \r\n0\r\n0\r\n@@@END OF DESC@@@\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
    for k in $(seq 23); do printf '____%s\r\n' "$k"; done
    printf '@@@END OF FILE@@@\r\n'
  } > "$folder/01 Site.QIV"
}

# Leaves QIV with Esc and checks that it ended well and that the check named by $1 still holds.
leave_qiv() {
  xdotool key Escape
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
  "$1" || { echo "the exit changed the saved lines"; exit 1; }
  echo "1 passed, 0 failed"
}

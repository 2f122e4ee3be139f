#!/bin/sh
# Runs the laid-out kitchen timer as a user would: start it from a fresh program folder, add a
# line to the note, leave with Esc, and check MediaFile.qiv. Needs an X display (tests/support/with_xvfb.sh gives each test one).
set -eu
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/Plugins"
cp "$program" "$folder/Plugins/"
# With the file present the first tick shows no information boxes.
printf '\r\nEier\r\n' > "$folder/Plugins/MediaFile.qiv"

"$folder/Plugins/$(basename "$program")" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^MP3 Kesto Timer$' | head -n 1)
[ -n "$window" ] || { echo "no window"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 2 # the first tick selects the whole note
xdotool key ctrl+End
xdotool type --delay 20 'Brot'
xdotool key Escape
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }

expected=$(printf '\r\nEier\r\nBrot\r\n' | od -An -c)
actual=$(od -An -c "$folder/Plugins/MediaFile.qiv")
[ "$actual" = "$expected" ] || { echo "MediaFile.qiv holds:"; echo "$actual"; exit 1; }
echo "1 passed, 0 failed"

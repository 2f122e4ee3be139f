#!/bin/sh
# Runs a command with an X server of its own: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
# The server picks a free display itself and writes its number once it takes connections
# (-displayfd). Choosing a number from the lock files beforehand, as xvfb-run -a does, races
# when tests start together: two tests then share one server, and the first to end takes it
# away from the other.
set -eu
screen=$1
shift
dir=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mkfifo "$dir/display"
# -noreset: by default the server starts afresh when its last client leaves, and refuses
# connections meanwhile; a program that starts itself again and then ends could meet that.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
number=
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "the X server did not start:"
  cat "$dir/log"
  exit 1
fi
export DISPLAY=":$number"

status=0
"$@" || status=$?
exit "$status"

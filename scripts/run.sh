#!/bin/sh
# Sets up the machine, builds, lays the program folder out anew in FOLDER (default: a new
# temporary folder) and starts QIV from there. Without a display it runs under Xvfb.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
folder=${1:-$(mktemp -d /tmp/QIV.XXXXXX)}
mkdir -p "$folder"
cp -a build/QIV/. "$folder/"
echo "QIV program folder: $folder"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: QIV runs under Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$folder/QIV.Exe"
fi
exec "$folder/QIV.Exe"

#!/bin/sh
# Installs every Debian package that the build, the programs and the tests need.
# Safe to run again: apt-get skips what is already there.
set -eu
export DEBIAN_FRONTEND=noninteractive
packages="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n
  qt6-multimedia-dev libqt6multimedia6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libjpeg62-turbo-dev libfontconfig-dev
  libgl1-mesa-dev libx11-dev
  xvfb xauth xdotool x11-utils dbus-daemon dbus-bin at-spi2-core
  fonts-dejavu-core fonts-liberation
  clang libclang-rt-14-dev
  cups-daemon cups-client cups-filters printer-driver-cups-pdf poppler-utils
"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
fi

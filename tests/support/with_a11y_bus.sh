#!/bin/sh
# Runs a command as a screen reader's desktop would run it: with a session bus of its own and
# the accessibility bus started on it, so that Qt's accessibility bridge comes up
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 makes it speak without a screen reader).
#   with_a11y_bus.sh COMMAND [ARGUMENTS...]
set -eu
exec dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  exec "$@"' sh "$@"

#!/usr/bin/env bash
# Without a display the program says so in one line and exits with status 1,
# instead of Qt's own messages and an abort.
# Usage: no_display.sh PROGRAM
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>&1 >/dev/null)
status=$?
echo "status $status, said: $err"
[ "$status" -eq 1 ] || { echo "no_display: expected status 1"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "no_display: expected one line"; exit 1; }
printf '%s\n' "$err" | grep -q '^sortgrowth: cannot open a display' || { echo "no_display: wrong message"; exit 1; }

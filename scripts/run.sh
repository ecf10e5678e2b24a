#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build_preset default
APP="$ROOT/build/default/mainwindow/sortgrowth"
if [ ! -x "$APP" ]; then
    echo "Built the sorting core; the window is not there yet."
    exit 0
fi
exec "$APP" "$@"

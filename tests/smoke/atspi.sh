#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program under Xvfb on its own session bus with the AT-SPI
# bus and registry, as a desktop with a screen reader runs it, and has
# atspi.py read it as the reader does. The buses, with home and runtime
# folders of their own, meet no other run's nor the user's.
# Usage: atspi.sh PROGRAM [WIDTHxHEIGHT SCALE designed|scrolled]
# Exits 77 when a tool it needs is missing.
set -euo pipefail
APP="$1"
SIZE="${2:-1400x800}"
SCALE="${3:-1}"
LAYOUT="${4:-designed}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
say() { echo "atspi: $*"; }

# pyatspi is Debian's, for Debian's own Python.
PYTHON=/usr/bin/python3
for tool in Xvfb xdotool xclip dbus-run-session "$PYTHON"; do
    command -v "$tool" >/dev/null || { say "skipped: $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { say "skipped: at-spi2-core is missing"; exit 77; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { say "skipped: python3-pyatspi is missing"; exit 77; }

# The session bus, and the AT-SPI bus it starts, with home and runtime
# folders of their own, removed once the session has ended.
source "$HERE/session.sh"
in_own_session "${BASH_SOURCE[0]}" "$@"

source "$HERE/within.sh"
source "$HERE/x11.sh"
own_a11y_bus
start_xvfb "$SIZE"
trap stop_x EXIT

# atspi.py starts the program once it listens.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$SCALE" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$PYTHON" "$HERE/atspi.py" "$APP" "$SCALE" "$LAYOUT"

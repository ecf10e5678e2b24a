#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program natively on Wayland, under a headless Weston: it must
# announce its app id (the desktop file's name, so that the shell finds its
# name and icon) and paint its window, as a screenshot shows.
# Usage: wayland.sh PROGRAM ARTIFACT_DIR SCREEN_PROBE
# Exits 77 (skipped) when Weston or Qt's Wayland plugin is missing.
set -euo pipefail
APP="$1"
OUT="$2"
PROBE="$3"
mkdir -p "$OUT"
say() { echo "wayland: $*"; }
fail() { say "$*"; exit 1; }

for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || { say "skipped: $tool is missing"; exit 77; }
done
PLUGINS=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)")
[ "$PLUGINS" != . ] || { say "skipped: Qt's Wayland plugin (qt6-wayland) is missing"; exit 77; }

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"

RUN=$(mktemp -d)
chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN"
WESTON_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
    rm -rf "$RUN"
}
trap cleanup EXIT

# --debug lets weston-screenshooter take its pictures.
weston --backend=headless-backend.so --use-pixman --socket=sortgrowth-test --debug \
    --width=1280 --height=800 >"$OUT/wayland-weston.log" 2>&1 &
WESTON_PID=$!
within 20 test -S "$RUN/sortgrowth-test" || fail "Weston did not start: $(tail -n 3 "$OUT/wayland-weston.log")"
export WAYLAND_DISPLAY=sortgrowth-test

WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$APP" 2>"$OUT/wayland-protocol.log" &
APP_PID=$!
app_id() { grep -q 'set_app_id("io.github.sortgrowth.sortgrowth")' "$OUT/wayland-protocol.log"; }
within 20 app_id || fail "no xdg_toplevel app id io.github.sortgrowth.sortgrowth"
say "app id io.github.sortgrowth.sortgrowth"

# The window is painted once a good part of the screen is its face colour.
SHOT="$OUT/wayland-window.png"
painted() {
    rm -f "$RUN"/wayland-screenshot-*.png
    (cd "$RUN" && weston-screenshooter >/dev/null 2>&1) || return 1
    local taken
    taken=$(find "$RUN" -name 'wayland-screenshot-*.png' -print -quit)
    [ -n "$taken" ] || return 1
    mv "$taken" "$SHOT"
    FACE=$(QT_QPA_PLATFORM=offscreen "$PROBE" share "$SHOT" 0 0 1280 800 face)
    awk -v f="$FACE" 'BEGIN { exit !(f > 0.15) }'
}
FACE=""
within 30 painted || fail "the window did not paint (face colour on $FACE of the screen)"
kill -0 "$APP_PID" || fail "the program ended"
say "painted: its face colour on $FACE of the screen; screenshot $SHOT"

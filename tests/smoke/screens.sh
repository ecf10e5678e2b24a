#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program under openbox on an Xvfb screen of the given size
# and Qt scale factor, and checks that the whole outer frame (title bar and
# its buttons included) is on the screen. With "menu-key", it also sweeps to
# 20 by keyboard, steps the chart's marker, and presses the real Menu key:
# the menu must open where Shift+F10 opens it, at the marker, not at the
# chart's corner. With "scroll", on a screen too small for the controls, it
# maximises the window, brings Button3 into view by Tab and then by the
# scroll bars, and clicks it: the sweep must run; on one large enough, Tab to
# Button3 must shift nothing. With "present", it sweeps to 20, presents the
# chart by F11: the presentation must fill the screen and show a replay's
# end; Escape must stop a play, a second Escape go back, and the window's
# frame then be as it was.
# Usage: screens.sh PROGRAM ARTIFACT_DIR PROBE WIDTHxHEIGHT SCALE [menu-key|scroll|present]
# Exits 77 when a tool it needs is missing.
set -euo pipefail
APP="$1"
OUT="$2"
PROBE="$3"
SIZE="$4"
SCALE="$5"
MODE="${6:-}"
NAME="screens-$SIZE-x$SCALE${MODE:+-$MODE}"
mkdir -p "$OUT"
say() { echo "smoke[$NAME]: $*"; }
fail() { say "$*"; exit 1; }

for tool in Xvfb xdotool xprop xwininfo wmctrl openbox; do
    command -v "$tool" >/dev/null || { say "skipped: $tool is missing"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"
start_xvfb "$SIZE"
trap stop_x EXIT
start_wm openbox

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$SCALE" "$APP" &
APP_PID=$!
within 60 find_window || fail "the window did not appear"

# In the screen's pixels: the frame around the client area.
outer() {
    read -r X Y W H <<<"$(client)"
    read -r L R T B <<<"$(extents)"
    echo "$((X - L)) $((Y - T)) $((W + L + R)) $((H + T + B))"
}
SCREEN_W="${SIZE%x*}"
SCREEN_H="${SIZE#*x}"
on_screen() {
    read -r OX OY OW OH <<<"$(outer)"
    [ "$OX" -ge 0 ] && [ "$OY" -ge 0 ] && [ $((OX + OW)) -le "$SCREEN_W" ] &&
        [ $((OY + OH)) -le "$SCREEN_H" ] && [ "$(extents)" != "0 0 0 0" ]
}
within 10 on_screen || fail "the outer frame $(outer) (x y w h) is not on the ${SIZE} screen"
# Settled (the same frame in two looks in a row), and still on the screen.
LAST_FRAME=""
settled() {
    local now
    now="$(outer)"
    [ "$now" = "$LAST_FRAME" ] && return 0
    LAST_FRAME="$now"
    return 1
}
within 10 settled || fail "the frame did not settle: last $LAST_FRAME"
on_screen || fail "the frame moved off the screen: $(outer)"
say "outer frame $(outer) (x y w h) on the ${SIZE} screen at scale $SCALE"

[ -z "$MODE" ] && { say "passed"; exit 0; }
[ "$MODE" = scroll ] && { source "$(dirname "${BASH_SOURCE[0]}")/scroll.sh"; exit 0; }

# The visible override-redirect window (Qt's menus are), as "x y".
popup_at() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        if xwininfo -id "$id" | grep -q 'Override Redirect State: yes'; then
            xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                END {print x, y}'
            return 0
        fi
    done
    return 1
}
# Open once it is at the same place in two looks in a row; MENU is cleared
# before each wait.
MENU=""
menu_open() {
    local at
    at="$(popup_at)" || return 1
    [ "$at" = "$MENU" ] && return 0
    MENU="$at"
    return 1
}
menu_closed() { ! popup_at >/dev/null; }
read -r LEFT TOP CLIENT_W CLIENT_H <<<"$(client)"
# A designed place at 96 dpi, as the window lays it out (at 9/8, its 8 pt as
# 9 pt), in the screen's pixels.
at() { echo $((SCALE * (($1 * 9 + 4) / 8))); }
# Chart1's part within the client area, in the screen's pixels ("x y w h").
min() { echo $(($1 < $2 ? $1 : $2)); }
CHART="$((LEFT + $(at 392))) $((TOP + $(at 56))) $(min "$(at 457)" $((CLIENT_W - $(at 392))))"
CHART="$CHART $(min "$(at 313)" $((CLIENT_H - $(at 56))))"
probe() { ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=xcb "$PROBE" "$@"; }
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The sweep has ended once both curves show in Chart1 and it looks the same
# in two screenshots in a row: while it runs, the curves grow and the axes
# refit at every frame, and so the marker would move.
swept() {
    local shot="$OUT/$NAME-sweep.png" last="$OUT/$NAME-swept.png" settled=1
    probe shot "$shot" || return 1
    # shellcheck disable=SC2086 # CHART is four words
    if more_than "$(probe share "$shot" $CHART red)" 0.0005 &&
        more_than "$(probe share "$shot" $CHART green)" 0.0005 &&
        [ -f "$last" ] && probe same "$shot" "$last" $CHART; then
        settled=0
    fi
    mv "$shot" "$last"
    return "$settled"
}
rm -f "$OUT/$NAME-swept.png"
xdotool mousemove $((LEFT + $(at 180))) $((TOP + $(at 119))) click 1 # the count field
xdotool key ctrl+a type 20
xdotool key ctrl+3 # Button3 (off the designed window's client area)
xdotool mousemove 1 1
within 60 swept || fail "the sweep to 20 did not end in Chart1"
# Tab from the count field reaches the chart; the marker steps to n = 5.
xdotool mousemove $((LEFT + $(at 180))) $((TOP + $(at 119))) click 1
xdotool mousemove 1 1
xdotool key Tab Home Right Right Right Right
[ "$MODE" = present ] && { source "$(dirname "${BASH_SOURCE[0]}")/present.sh"; exit 0; }
# menu_by_keys CONTROL: opens the menu with Shift+F10, then with the Menu key,
# and checks both open at the same place; leaves it in MENU_Y.
menu_by_keys() {
    local at_focus by_menu_key
    xdotool key shift+F10
    MENU=""
    within 10 menu_open || fail "$1: Shift+F10 opened no menu"
    at_focus="$MENU"
    xdotool key Escape
    within 10 menu_closed || fail "$1: the menu did not close"
    xdotool key Menu
    MENU=""
    within 10 menu_open || fail "$1: the Menu key opened no menu"
    by_menu_key="$MENU"
    xdotool key Escape
    within 10 menu_closed || fail "$1: the menu did not close"
    say "$1: menu by Shift+F10 at $at_focus, by the Menu key at $by_menu_key"
    [ "$by_menu_key" = "$at_focus" ] ||
        fail "$1: the Menu key opened the menu at $by_menu_key, not at $at_focus"
    read -r _ MENU_Y <<<"$by_menu_key"
}
menu_by_keys "chart, marker at n = 5"
# The marker at n = 5 is low in the plot, well below the chart's top.
[ "$MENU_Y" -gt $((TOP + $(at 156))) ] || fail "the chart's menu opened at its top"
# The first list, its sixth line current: the menu opens at that line. Its
# rows are the designed 13 pixels at 9/8.
ROW=$((SCALE * ((13 * 9 + 4) / 8)))
xdotool mousemove $((LEFT + $(at 60))) $((TOP + $(at 208) + 5 * ROW + ROW / 2)) click 1
xdotool mousemove 1 1
menu_by_keys "list, sixth line current"
[ "$MENU_Y" -gt $((TOP + $(at 208) + 5 * ROW)) ] || fail "the list's menu opened above its current line"
say "passed"

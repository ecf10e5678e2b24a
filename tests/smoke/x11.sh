# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the X11 smoke tests, after within.sh and a say function.
# start_xvfb SIZE: starts Xvfb with a screen of SIZE (WIDTHxHEIGHT) and sets
# DISPLAY; stop_x ends it and whatever APP_PID and WM_PID name.
# start_wm WM: starts a window manager and waits until it runs.
# find_window: sets WINDOW to the program's window, once it shows.
# client and extents: the client area of WINDOW ("x y w h", in the screen's
# pixels) and its frame's extents ("left right top bottom"; 0s with none).
# What starts has a minute: on a busy machine, under the sanitizers, starting
# the server, the window manager or the program was seen to take over 20 s.
# The server never resets (-noreset). By default it resets when its last
# client leaves, and drops a client that is still connecting: under load, a
# window manager or the program starting while xprop or xdotool polled was
# told it could not open the display (20 of 900 overlapping connections).
APP_PID=""
WM_PID=""
XVFB_PID=""
start_xvfb() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp -noreset 2>/dev/null)
    XVFB_PID=$!
    local number
    read -r -t 60 number <&3 || { say "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
}
stop_x() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
start_wm() {
    "$1" >"$OUT/$NAME-$1.log" 2>&1 &
    WM_PID=$!
    wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    # Not waiting on one that has ended: what it said tells why.
    wm_runs_or_ended() { wm_runs || ! kill -0 "$WM_PID" 2>/dev/null; }
    within 60 wm_runs_or_ended && wm_runs ||
        { say "$1 did not start: $(tail -n 5 "$OUT/$NAME-$1.log")"; exit 1; }
}
WINDOW=""
find_window() {
    WINDOW=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}
client() {
    xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
extents() {
    xprop -id "$WINDOW" _NET_FRAME_EXTENTS |
        awk -F' = ' 'NF == 2 {gsub(",", "", $2); print $2; next} {print "0 0 0 0"}'
}

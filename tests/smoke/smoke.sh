#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program under Xvfb, on its own or under a window manager, and
# drives it with the mouse and keyboard as a person would: checks the outer
# frame and the icon, generates, enlarges the window, sweeps, and checks the
# screenshots for list text and for the red and green curves in the first chart
# (none in the second); the enlarged size must stay as the user set it.
# Usage: smoke.sh PROGRAM ARTIFACT_DIR SCREEN_PROBE [openbox|metacity]
# Exits 77 when a tool it needs is missing.
set -euo pipefail
APP="$1"
OUT="$2"
PROBE="$3"
WM="${4:-}"
NAME="${WM:-bare}"
mkdir -p "$OUT"
say() { echo "smoke[$NAME]: $*"; }
fail() { say "$*"; exit 1; }

for tool in Xvfb xdotool xprop xwininfo $WM; do
    command -v "$tool" >/dev/null || { say "skipped: $tool is missing"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"
start_xvfb 1400x800
trap stop_x EXIT
[ -n "$WM" ] && start_wm "$WM"

QT_QPA_PLATFORM=xcb "$APP" &
APP_PID=$!
within 60 find_window || fail "the window did not appear"

# Idle, the program's main thread sleeps: over 5 s its voluntary context
# switches (each a wake-up) do not grow. Tried for up to 20 s, so that work
# still under way as the window settles does not count.
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$APP_PID/status"; }
WAKEUPS=""
quiet_5s() {
    local before
    before=$(wakeups)
    sleep 5
    WAKEUPS=$(($(wakeups) - before))
    [ "$WAKEUPS" -eq 0 ]
}
idle() {
    xdotool mousemove 2 2 # off the window: no hover, no tooltip
    within 20 quiet_5s || fail "$1: the idle window woke $WAKEUPS times in 5 s"
    say "$1: no wake-ups in 5 s"
}
idle "after start"

outer() {
    read -r X Y W H <<<"$(client)"
    read -r L R T B <<<"$(extents)"
    echo "$((X - L)),$((Y - T)) $((W + L + R))x$((H + T + B))"
}
# The design's 696 x 480 at its least text size, 9/8: its 8 pt as 9 pt.
designed_frame() { [ "$(outer)" = "439,42 783x540" ]; }
within 10 designed_frame || fail "the outer frame is $(outer), not 439,42 783x540"
say "outer frame $(outer): client $(client), frame extents $(extents)"

# The program's own icon, which comes in sizes a window manager's default lacks.
own_icon() { grep -aq 'Icon (64 x 64)' <<<"$(xprop -id "$WINDOW" _NET_WM_ICON)"; }
within 10 own_icon || fail "the window has no icon of its own"

read -r LEFT TOP _ _ <<<"$(client)"
# Places below are the design's, at 96 dpi; the window lays them out at 9/8.
at() { echo $((($1 * 9 + 4) / 8)); }
click() { xdotool mousemove $((LEFT + $(at "$1"))) $((TOP + $(at "$2"))) click 1; }
# The probe is a tool of the tests, not the program: in a sanitizer build,
# LeakSanitizer would fail it for what Qt's xcb start-up (its D-Bus services,
# from Qt 6.8 on) leaves allocated at exit.
probe() { ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=xcb "$PROBE" "$@"; }
shot() { probe shot "$OUT/$NAME-$1.png"; }
# share SHOT X Y W H COLOUR: of a rectangle of the client area, as designed
share() {
    probe share "$OUT/$NAME-$1.png" $((LEFT + $(at "$2"))) $((TOP + $(at "$3"))) "$(at "$4")" "$(at "$5")" "$6"
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Once the window has painted, the first list shows empty.
empty_list() { shot start && more_than 0.001 "$(share start 26 210 125 200 dark)"; }
within 10 empty_list || fail "the first list was not empty at start"

click 88 120 # Button1
listed() { shot generate && more_than "$(share generate 26 210 125 200 dark)" 0.005; }
within 10 listed || fail "no list text after Button1"

# Enlarge the window, as a user would, so the sweep button and both charts
# show: moved to the screen's top first, where the whole of it fits.
xdotool windowmove "$WINDOW" 200 0
xdotool windowsize "$WINDOW" 1080 760
enlarged() { [ "$(client | cut -d' ' -f3,4)" = "1080 760" ]; }
within 10 enlarged || fail "the window was not enlarged: $(client)"
read -r LEFT TOP _ _ <<<"$(client)"

click 180 119 # the count field
xdotool key ctrl+a type 300
click 900 372 # Button3
# The sweep has ended once both curves show and Chart1 looks the same in two
# screenshots in a row (while it runs, the curves grow at every frame).
LAST=""
curves_done() {
    shot sweep || return 1
    local now
    now="$(share sweep 392 56 457 313 red) $(share sweep 392 56 457 313 green)"
    read -r r g <<<"$now"
    more_than "$r" 0.001 && more_than "$g" 0.001 && [ "$now" = "$LAST" ] && return 0
    LAST="$now"
    return 1
}
within 60 curves_done || fail "no finished red and green curves in Chart1 (last: $LAST)"
red=$(share sweep 392 56 457 313 red)
green=$(share sweep 392 56 457 313 green)
red2=$(share sweep 392 384 457 289 red)
green2=$(share sweep 392 384 457 289 green)
say "Chart1 red $red green $green; Chart2 red $red2 green $green2"
# Chart2's legend shows a red and a green marker; its plot shows no curve.
more_than 0.0005 "$red2" || fail "red in Chart2's plot"
more_than 0.0005 "$green2" || fail "green in Chart2's plot"
probe crop "$OUT/$NAME-sweep.png" "$LEFT" "$TOP" 1080 760 "$OUT/$NAME-window.png"
idle "after a sweep"

# A replay, the voices one after the other: n log2 n's curve (red) grows
# first, alone, and the moves' curve (green) over it after. A click on the
# chart gives it the focus, comma twice makes each pass take 32 s, Space plays
# it. Where the red stands is read in two parts of the plot: over n of about
# 10 to 140 (LOW) and 165 to 300 (HIGH), above the read-out, which shows below
# and right of the marker. The play shows once HIGH has no red; once it has
# some again, the head has passed the half, and Left, a marker key, pauses it
# there (and, should the play have ended meanwhile, starts none, as Space
# would). Home and 149 Rights step the marker back to n = 150, half of the
# sweep to 300, Space resumes from the marker and Space again pauses it at
# once. Then LOW shows the red as drawn, HIGH none, and the plot no green but
# the legend's; once Escape stops the play, all of it again, and the window
# sleeps once more.
click 620 150
red_low=$(share sweep 461 200 168 90 red)
red_high=$(share sweep 660 75 180 125 red)
xdotool key comma comma space
high_is() { shot play && awk -v now="$(share play 660 75 180 125 red)" -v all="$red_high" "BEGIN { exit !($1) }"; }
within 20 high_is "now < 0.05 * all" || fail "the replay did not start"
within 60 high_is "now > 0.2 * all" || fail "the curve did not grow past the half during the replay"
xdotool key Left
# shellcheck disable=SC2046 # one key name a word
xdotool key Home $(printf 'Right %.0s' $(seq 149))
# Both at once, so that the play runs no longer than the program takes from
# one key to the next.
xdotool key --delay 0 space space
# Paused once two screenshots in a row show the same half-grown curve, and
# the keys all taken.
LAST=""
half_still() {
    shot play || return 1
    local now
    now="$(share play 461 200 168 90 red) $(share play 660 75 180 125 red) $(share play 392 56 457 313 green)"
    [ "$now" = "$LAST" ] && awk -v low="${now%% *}" -v high="$(echo "$now" | cut -d' ' -f2)" \
        -v green_now="${now##* }" -v all_low="$red_low" -v all_high="$red_high" -v all_green="$green" \
        'BEGIN { exit !(low > 0.5 * all_low && high < 0.05 * all_high && green_now < 0.1 * all_green) }' &&
        return 0
    LAST="$now"
    return 1
}
within 30 half_still ||
    fail "no half-grown n log2 n alone when the replay paused: red low, red high, green $LAST of $red_low $red_high $green"
probe crop "$OUT/$NAME-play.png" "$LEFT" "$TOP" 1080 760 "$OUT/$NAME-play-window.png"
say "paused half-way through the replay: red low, red high, green $LAST of $red_low $red_high $green"
xdotool key Escape
# (The marker's ring, where the play paused, covers a little of it.)
played() {
    shot played || return 1
    awk -v now="$(share played 392 56 457 313 green)" -v all="$green" 'BEGIN { exit !(now > 0.95 * all) }'
}
within 20 played || fail "the curves did not show whole again after the replay"
idle "after a replay"

# A rectangle dragged over the curves' upper end zooms into it: the gap between
# them, and so the green (drawn under the red dashes), shows more.
xdotool mousemove $((LEFT + $(at 762))) $((TOP + $(at 86))) mousedown 1 \
    mousemove $((LEFT + $(at 792))) $((TOP + $(at 106))) mousemove $((LEFT + $(at 832))) $((TOP + $(at 141))) \
    mouseup 1
zoomed() { shot zoom && more_than "$(share zoom 392 56 457 313 green)" "$(awk -v g="$green" 'BEGIN { print 1.2 * g }')"; }
within 10 zoomed || fail "no more of the gap after zooming into the curves' upper end"
say "zoomed into the upper end: Chart1 green $(share zoom 392 56 457 313 green)"
probe crop "$OUT/$NAME-zoom.png" "$LEFT" "$TOP" 1080 760 "$OUT/$NAME-zoom-window.png"

enlarged || fail "the user's size was not kept: $(client)"
say "passed; screenshots in $OUT"

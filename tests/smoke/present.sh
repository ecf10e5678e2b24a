# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by screens.sh in its present mode, with the window shown under
# openbox, swept to 20 and the chart focused. F11 presents the chart: the
# window full screen, which shows the end of a replay; Escape stops
# a play there, a second Escape goes back, and the window's frame is then
# where it was.
probe() { ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=xcb "$PROBE" "$@"; }
# The window full screen: its client area the whole screen, no frame.
presented() { [ "$(client)" = "0 0 $SCREEN_W $SCREEN_H" ]; }
gone() { ! presented; }
# Two shots a moment apart the same: nothing plays, nothing is drawn.
still() {
    probe shot "$OUT/$NAME-still-before.png" && sleep 0.3 && probe shot "$OUT/$NAME-$1.png" &&
        probe same "$OUT/$NAME-still-before.png" "$OUT/$NAME-$1.png" 0 0 "$SCREEN_W" "$SCREEN_H"
}
# The screen differs from the shot named.
changed() {
    probe shot "$OUT/$NAME-now.png" &&
        ! probe same "$OUT/$NAME-$1.png" "$OUT/$NAME-now.png" 0 0 "$SCREEN_W" "$SCREEN_H"
}

BEFORE="$(outer)"
xdotool key F11
within 20 presented || fail "F11 showed no presentation of the whole screen: client $(client)"
within 20 still presented || fail "the presentation did not settle"
# A replay at its fastest (2 s a pass), to its end: the curves' end, at the
# right of the plot, shows.
RIGHT=$((SCREEN_W * 7 / 8))
# Still, and the moves' curve (which a replay draws last) reaches the right.
ended() {
    still played &&
        more_than "$(probe share "$OUT/$NAME-played.png" "$RIGHT" 0 $((SCREEN_W - RIGHT)) "$SCREEN_H" green)" 0.001
}
xdotool key period period space
within 10 changed presented || fail "Space played nothing"
within 30 ended || fail "the replay's end did not show on the screen"
# Escape stops a play and stays; a second Escape goes back.
xdotool key space
within 10 changed played || fail "Space played nothing the second time"
xdotool key Escape
within 10 still stopped || fail "Escape did not stop the play"
presented || fail "Escape during a play left the presentation"
xdotool key Escape
within 10 gone || fail "a second Escape did not leave the presentation"
within 10 on_screen || fail "after the presentation, the frame $(outer) is not on the screen"
LAST_FRAME=""
within 10 settled || fail "after the presentation, the frame did not settle"
[ "$(outer)" = "$BEFORE" ] || fail "after the presentation, the frame is $(outer), not $BEFORE"
rm -f "$OUT/$NAME-still-before.png" "$OUT/$NAME-now.png"
say "presented on the whole ${SIZE} screen; frame $(outer) as before; passed"

# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by screens.sh in its present mode, with the window shown under
# openbox, swept to 20 and the chart focused. F11 presents the chart: the
# window full screen, which shows the end of a replay; Escape stops a play
# there, a second Escape goes back, and the window's frame is then where it
# was.
probe() { ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=xcb "$PROBE" "$@"; }
# The window full screen: its client area the whole screen, no frame.
presented() { [ "$(client)" = "0 0 $SCREEN_W $SCREEN_H" ]; }
gone() { ! presented; }
# Whether the moves' curve shows at the last n, at the plot's right end, in
# a shot named NAME: drawn whole, or a replay at its end. A replay draws the
# moves last and leaves them out until it reaches them, and a stop draws
# them whole at once.
RIGHT=$((SCREEN_W * 95 / 100))
at_last_n() {
    probe shot "$OUT/$NAME-$1.png" &&
        more_than "$(probe share "$OUT/$NAME-$1.png" "$RIGHT" 0 $((SCREEN_W - RIGHT)) "$SCREEN_H" green)" 0.001
}
not_at_last_n() { ! at_last_n "$1"; }

BEFORE="$(outer)"
xdotool key F11
within 20 presented || fail "F11 showed no presentation of the whole screen: client $(client)"
within 20 at_last_n presented || fail "the presentation does not show the curves to their end"
# A replay at its fastest (2 s a pass), to its end.
xdotool key period period space
within 10 not_at_last_n playing || fail "Space played nothing"
within 30 at_last_n played || fail "the replay's end did not show on the screen"
# At its slowest (32 s a pass) a replay is far from its end when Escape
# stops it, which draws the curves whole at once; a second Escape goes back.
xdotool key comma comma comma comma space
within 10 not_at_last_n replaying || fail "Space played nothing the second time"
xdotool key Escape
within 10 at_last_n stopped || fail "Escape did not stop the play"
presented || fail "Escape during a play left the presentation"
xdotool key Escape
within 10 gone || fail "a second Escape did not leave the presentation"
within 10 on_screen || fail "after the presentation, the frame $(outer) is not on the screen"
LAST_FRAME=""
within 10 settled || fail "after the presentation, the frame did not settle"
[ "$(outer)" = "$BEFORE" ] || fail "after the presentation, the frame is $(outer), not $BEFORE"
rm -f "$OUT/$NAME-replaying.png"
say "presented on the whole ${SIZE} screen; frame $(outer) as before; passed"

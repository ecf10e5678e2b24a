#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the real screen reader, Orca, against the real program and checks what
# a blind user hears, step by step: on a session bus of its own with the
# AT-SPI bus, under Xvfb and openbox (its key bindings removed, as its
# Alt+Shift ones move windows between desktops), with speech-dispatcher
# speaking through a module that appends every text it is given to a file.
# With a screen and a scale, on a projector's screen say, where the controls
# are in a scroll area, the same is heard. The buses and the speech server,
# with home and runtime folders of their own, meet no other run's nor the
# user's.
# Usage: orca.sh PROGRAM ARTIFACT_DIR [WIDTHxHEIGHT SCALE]
# Exits 77 when a tool it needs is missing or another Orca of the user's runs
# on; with CI=true it fails then.
set -euo pipefail
APP="$1"
OUT="$2"
SIZE="${3:-1400x800}"
SCALE="${4:-1}"
NAME="orca${3:+-$SIZE-x$SCALE}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
say() { echo "orca: $*"; }

source "$HERE/within.sh"
source "$HERE/session.sh"
# What keeps Orca from running skips the test, but in CI (CI=true), which
# installs every tool and must hear Orca: there the test fails, saying why.
cannot() {
    if [ "${CI:-}" = true ]; then
        say "failed: $*"
        exit 1
    fi
    say "skipped: $*"
    exit 77
}
for tool in Xvfb xdotool xprop xwininfo openbox dbus-run-session orca speech-dispatcher script; do
    command -v "$tool" >/dev/null || cannot "$tool is missing"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || cannot "at-spi2-core is missing"
MODULES=""
for dir in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules; do
    [ -x "$dir/sd_generic" ] && MODULES="$dir" && break
done
[ -n "$MODULES" ] || cannot "speech-dispatcher's sd_generic is missing"

# Orca runs once a user on the whole machine, whatever its folders (it looks
# for another with pgrep -u), in a chroot too: another one would have this
# one refuse to start, and must not be replaced. So the Orca tests of one
# user take turns, whichever test run they belong to (CTest's resource lock
# holds only within one run): each runs under a lock of the user's, which
# flock holds and the servers the test starts do not (-o), so that one that
# outlives its test keeps no other waiting. One test takes about a minute.
if [ -z "${SORTGROWTH_IN_SESSION:-}" ] && [ -z "${SORTGROWTH_ORCA_TURN:-}" ]; then
    export SORTGROWTH_ORCA_TURN=1
    say "takes its turn among this user's Orca tests (waits at most 150 s)"
    TURN_REFUSED=77
    [ "${CI:-}" = true ] && TURN_REFUSED=1
    exec flock -w 150 -o -E "$TURN_REFUSED" "/tmp/sortgrowth-orca-$(id -u).lock" bash "${BASH_SOURCE[0]}" "$@"
fi
# The previous test's Orca takes a few seconds to end; the user's own screen
# reader does not end.
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
if [ -z "${SORTGROWTH_IN_SESSION:-}" ] && ! within 60 no_other_orca; then
    cannot "another Orca has been running for this user for 60 s (pid $(pgrep -u "$(id -u)" -x orca | xargs))"
fi

# The session bus, the AT-SPI bus it starts and the speech server, with home
# and runtime folders of their own, removed once the session has ended.
in_own_session "${BASH_SOURCE[0]}" "$@"

source "$HERE/x11.sh"
own_a11y_bus
mkdir -p "$OUT"
WORK=$(mktemp -d)
SPEECHD_PID=""
ORCA_PID=""
orca_gone() { ! pgrep -P "$ORCA_PID" >/dev/null; }
cleanup() {
    if [ -n "$ORCA_PID" ]; then
        pkill -P "$ORCA_PID" 2>/dev/null || true
        within 10 orca_gone || pkill -KILL -P "$ORCA_PID" 2>/dev/null || true
        kill "$ORCA_PID" 2>/dev/null || true
    fi
    stop_x
    [ -n "$SPEECHD_PID" ] && kill "$SPEECHD_PID" 2>/dev/null || true
    cp "$WORK/speechd.log" "$OUT/$NAME-speechd.log" 2>/dev/null || true
    cp "$WORK/spoken.txt" "$OUT/$NAME-spoken.txt" 2>/dev/null || true
    cp "$WORK/orca-debug.txt" "$OUT/$NAME-debug.txt" 2>/dev/null || true
    spoken >"$OUT/$NAME-heard.txt" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The speech engine: every text on a line of its own in spoken.txt.
mkdir -p "$WORK/speechd/modules"
cat >"$WORK/speechd/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$WORK/spoken.txt"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "log"
DefaultVoice "log"
CONF
# The module still opens a sound device, for its sound icons: ALSA's null one.
cat >"$WORK/speechd/speechd.conf" <<CONF
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
AudioOutputMethod "alsa"
CONF
cat >"$WORK/asound.conf" <<'CONF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
CONF
export ALSA_CONFIG_PATH="$WORK/asound.conf"
: >"$WORK/spoken.txt"
# A pid file of its own: the default one is shared by every run of this user,
# and a second speech-dispatcher that finds it says "already running" and ends.
speech-dispatcher -s -t 0 -C "$WORK/speechd" -m "$MODULES" -S "$WORK/speechd.sock" \
    -P "$WORK/speechd.pid" -L "$WORK" >"$WORK/speechd.log" 2>&1 &
SPEECHD_PID=$!
export SPEECHD_ADDRESS="unix_socket:$WORK/speechd.sock"
speechd_up() { test -S "$WORK/speechd.sock" || ! kill -0 "$SPEECHD_PID" 2>/dev/null; }
if ! within 60 speechd_up || ! kill -0 "$SPEECHD_PID" 2>/dev/null; then
    say "speech-dispatcher did not start:"
    tail -n 5 "$WORK/speechd.log" >&2
    exit 1
fi

start_xvfb "$SIZE"
cat >"$WORK/rc.xml" <<'CONF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/></openbox_config>
CONF
openbox --config-file "$WORK/rc.xml" >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within 20 wm_runs || { say "openbox did not start"; exit 1; }

mkdir -p "$WORK/orca"
# Orca writes its debug file through Python's buffer, a block at a time,
# except to a terminal: on a terminal of script's, which copies all to the
# file as it comes, each line is there at once.
script -q -f -c "exec orca -u '$WORK/orca' --debug-file=/dev/stdout" "$WORK/orca-debug.txt" \
    </dev/null >/dev/null 2>&1 &
ORCA_PID=$!
orca_runs() { grep -q "SPEECH OUTPUT" "$WORK/orca-debug.txt" 2>/dev/null; }
within 30 orca_runs || { say "orca did not start"; exit 1; }

# What Orca speaks: each text it gives the speech engine, on a line of its
# own ("SPEECH OUTPUT: 'text'" in its debug file, the text perhaps over several
# lines; Orca 43 writes the voice's settings after it, in braces).
spoken() {
    python3 - "$WORK/orca-debug.txt" <<'PY'
import re, sys
with open(sys.argv[1], encoding="utf-8", errors="replace") as debug:
    text = debug.read().replace("\r", "")
for said in re.finditer(r"SPEECH OUTPUT: '(.*?)' *(?:\{[^\n]*)?\n", text, re.S):
    print(" ".join(said.group(1).split("\n")))
PY
}
# What Orca shows on a braille display: for each line it sends, the cells in
# view ("VISIBLE: 'cells', cursor=N" in its debug file, after the whole line;
# headless, 32 cells) and the cursor's cell (1 the first, 0 none), as
# "cells|N" on a line of its own. Orca writes them with or without a display.
shown() {
    python3 - "$WORK/orca-debug.txt" <<'PY'
import re, sys
with open(sys.argv[1], encoding="utf-8", errors="replace") as debug:
    text = debug.read().replace("\r", "")
for line in re.finditer(r"VISIBLE:  '(.*?)', cursor=(\d+)\n", text, re.S):
    print(" ".join(line.group(1).split("\n")) + "|" + line.group(2))
PY
}
# step SAYS: the checks that follow look at what is spoken, and shown, from now on.
MARK=0
SHOWN_MARK=0
step() { MARK=$(spoken | wc -l); SHOWN_MARK=$(shown | wc -l); say "step: $*"; }
spoken_since() { spoken | tail -n +"$((MARK + 1))"; }
shown_since() { shown | tail -n +"$((SHOWN_MARK + 1))"; }
# expect_shown CELLS [CURSOR]: the display shows CELLS (a fixed string) from
# its first cell on, with its cursor on the CURSOR'th cell if that is given.
shown_at_start() {
    shown_since | awk -v cells="$1" -v cursor="${2:-}" '
        { at = match($0, /[|][0-9]+$/)
          if (index(substr($0, 1, at - 1), cells) == 1 &&
              (cursor == "" || substr($0, at + 1) == cursor)) found = 1 }
        END { exit !found }'
}
expect_shown() {
    within 10 shown_at_start "$1" "${2:-}" ||
        { say "not shown: '$1'${2:+ with the cursor on cell $2}; shown:"; shown_since | sed 's/^/    /'; exit 1; }
    say "shown '$1'${2:+ with the cursor on cell $2}"
}
# expect_shown_word WORD: the display shows a line that holds WORD (a fixed
# string) whole, between spaces or at the line's ends: Orca 43 shows a text
# field's line as its text and " $l", Orca 48 as the field's name, its text
# and its description.
shown_word() {
    shown_since | awk -v word="$1" '
        { line = " " substr($0, 1, match($0, /[|][0-9]+$/) - 1) " "
          if (index(line, " " word " ")) found = 1 }
        END { exit !found }'
}
expect_shown_word() {
    within 10 shown_word "$1" ||
        { say "not shown whole: '$1'; shown:"; shown_since | sed 's/^/    /'; exit 1; }
    say "shown '$1' whole"
}
# not_shown_empty WHY: the display showed no empty line since the step.
not_shown_empty() {
    if shown_since | grep -qE '^\|[0-9]+$'; then
        say "an empty line on the display, $1; shown:"
        shown_since | sed 's/^/    /'
        exit 1
    fi
}
# expect_shown_after FIRST THEN: the display shows a line that starts with
# THEN after the first that starts with FIRST: a text told as a menu or a
# dialog closed is held until the focus is back, so that what the focus
# shows does not replace it at once.
shown_after() {
    shown_since | awk -v first="$1" -v then="$2" '
        { line = substr($0, 1, match($0, /[|][0-9]+$/) - 1)
          if (!seen && index(line, first) == 1) seen = 1
          else if (seen && index(line, then) == 1) found = 1 }
        END { exit !found }'
}
expect_shown_after() {
    within 10 shown_after "$1" "$2" ||
        { say "not shown after '$1': '$2'; shown:"; shown_since | sed 's/^/    /'; exit 1; }
    say "shown '$2' after '$1'"
}
heard_since() { spoken_since | grep -qF -- "$1"; }
# expect TEXT [SECONDS]: Orca speaks TEXT (a fixed string) within SECONDS.
expect() {
    within "${2:-10}" heard_since "$1" ||
        { say "not heard: '$1'; heard:"; spoken_since | sed 's/^/    /'; exit 1; }
    say "heard '$1'"
}
# expect_alone FIGURE: Orca speaks FIGURE as a text of its own (a cell).
said_alone() { spoken_since | grep -qxE -- "$1\.?"; }
expect_alone() {
    within 10 said_alone "$1" ||
        { say "not heard alone: '$1'; heard:"; spoken_since | sed 's/^/    /'; exit 1; }
    say "heard '$1' alone"
}
# not_since TEXT WHY: nothing spoken since the step holds TEXT.
not_since() {
    if heard_since "$1"; then
        say "heard '$1', $2; heard:"
        spoken_since | sed 's/^/    /'
        exit 1
    fi
}

# Each key says what it did, once: a step in the ratio view with its ratio,
# a peak key with no peak left on its side in words, the data table's key
# with the table named once and its current row, and the help from its first
# line. From the marker at n 100, in the plain view, and back there.
said_line_start() { spoken_since | grep -q -- "^$1"; }
expect_line_start() {
    within 10 said_line_start "$1" ||
        { say "no line heard starting '$1'; heard:"; spoken_since | sed 's/^/    /'; exit 1; }
    say "heard a line starting '$1'"
}
every_key_told() {
    step "Home, Right, Right, and the ratio view from the chart's menu"
    xdotool key Home
    expect_alone 0
    xdotool key Right Right
    expect_alone 4.75
    xdotool key shift+F10
    expect "Show the ratio of moves to n log2 n"
    xdotool key Return
    expect "3, ratio 1.0515"
    # The ratio is the focused cell's, the n's: said with the row, and where
    # Orca reads the focused cell alone (Orca+F11's "Speak cell") too.
    step "Right from n 3 in the ratio view"
    xdotool key Right
    expect "4, ratio 1.0000"
    expect_alone 8
    expect_shown "4, ratio 1.0000 8 8" 1
    step "Orca+F11, Right in the ratio view, Orca+F11"
    xdotool key Insert+F11
    expect "Speak cell"
    xdotool key Right
    expect_alone "5, ratio 1.0336"
    xdotool key Insert+F11
    expect "Speak row"
    step "Shift+F10, Return: the plain view again"
    xdotool key shift+F10
    expect "Show moves and n log2 n"
    xdotool key Return
    expect "Ratio view off, moves and n log2 n"
    step "End, ] past the last peak"
    xdotool key End
    expect_alone 664.39
    xdotool key bracketright
    expect "No further peak"
    step "Home, [ before the first peak"
    xdotool key Home
    expect_alone 0
    xdotool key bracketleft
    expect "No earlier peak"
    step "End, Ctrl+T: the data table at the marker's row"
    xdotool key End
    expect_alone 664.39
    xdotool key ctrl+t
    # The table's summary is heard where the menu opens it (below): Orca 48
    # reads only the window and the row when a key opens it.
    expect_alone 7.61
    expect_alone 1.0115
    named=$(spoken_since | grep -c "Data table" || true)
    [ "$named" -eq 1 ] ||
        { say "the data table named $named times; heard:"; spoken_since | sed 's/^/    /'; exit 1; }
    step "Escape from the data table"
    xdotool key Escape
    expect_alone 664.39
    step "F1: the help from its first line"
    xdotool key F1
    expect_line_start "How to read this chart"
    step "Escape from the help"
    xdotool key Escape
    expect_alone 664.39
}
# After a whole replay from the first row, Home back to that row reads it as
# a step does, in speech and on the display, though the reader last had its
# cell before the play moved the marker away.
home_after_replay() {
    step "Home, then a whole replay"
    xdotool key Home
    expect_shown "1 0 0" 1
    xdotool key space
    expect "Play done" 20
    step "Home after the replay"
    xdotool key Home
    expect_alone 1
    expect_shown "1 0 0" 1
}
# Pace keys during a play, half a second apart as a listener presses them:
# every pace is told in its turn, the last one too.
final_pace_told() {
    step "Space, then comma, comma, full stop, full stop during the play"
    xdotool key space
    expect "Playing n 1 to 100"
    step "comma, comma, full stop, full stop"
    xdotool key --delay 500 comma comma period period
    said_last_pace() {
        spoken_since | grep -oE '(^| )[0-9]+ seconds?\.?$' | tail -n 1 | grep -qxE ' ?2 seconds\.?'
    }
    within 10 said_last_pace ||
        { say "the last pace heard was not 2 seconds; heard:"; spoken_since | sed 's/^/    /'; exit 1; }
    say "heard the last pace, 2 seconds"
    expect "Play done" 20
}

step "the window opens"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$SCALE" "$APP" &
APP_PID=$!
within 60 find_window || { say "the window did not appear"; exit 1; }
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
expect "Form1 frame" 20
expect "Generate random values"
step "a click into the count field"
read -r LEFT TOP _ <<<"$(client)"
# The field's designed place at 96 dpi, as the window lays it out (at 9/8,
# its 8 pt as 9 pt).
xdotool mousemove "$((LEFT + SCALE * ((180 * 9 + 4) / 8)))" "$((TOP + SCALE * ((119 * 9 + 4) / 8)))" click 1
expect "Element count" 20
# The count field's value on the braille display, whole, as typed too.
expect_shown_word 10
step "typing 1000000 into the count field, then Home"
TYPED_FROM=$SHOWN_MARK
xdotool key ctrl+a
xdotool type 1000000
# Typed fast on a busy machine, Orca may pan the line to the caret a
# character late; Home takes the display to the line's start, where the
# value is shown whole.
xdotool key Home
expect_shown_word 1000000
TYPED_TO=$(shown | wc -l)
# A marker key on the empty chart says there is no data yet.
step "Tab to the empty chart"
xdotool key Tab
expect "Growth chart, n log2 n and moves"
expect "No data yet. A sweep draws moves and n log2 n here."
step "Right on the empty chart"
xdotool key Right
expect "No data yet"

step "Ctrl+3 from the count field, after typing 100"
xdotool key shift+Tab
expect "Element count"
xdotool key ctrl+a
xdotool type 100
xdotool key ctrl+3
expect "672 moves, sweep 1 to 100, n log2 n 664.4." 60
# An announcement is flashed on the braille display, not an empty line, the
# count and the range in its first cells.
expect_shown "672 moves, sweep 1 to 100, n log"
not_shown_empty "for the end of the sweep"

step "Ctrl+1"
xdotool key ctrl+1
expect "100 random values"
step "Ctrl+2"
xdotool key ctrl+2
expect "100 values sorted"

SUMMARY="n from 1 to 100. At n 100, 672 moves, n log2 n 664.4. Moves are never below n log2 n. They are equal at powers of two. At most 5.2 percent above, at n 3."
step "Tab to the chart"
xdotool key Tab
expect "$SUMMARY F1 for keys and help."
expect "table with 100 rows 3 columns"
step "+ on the chart, then 0"
xdotool key plus
expect "n 10 to 90"
xdotool key 0
expect "n 0 to"

# The marker is the table's current cell: each step reads its row, the
# cells in turn, once.
# The display shows the row from its n on, n, n log2 n and the moves, the
# cursor on its first cell: the reader's focus is on the row's first cell.
step "Home, Right, Right on the chart"
xdotool key Home
expect_alone 0
xdotool key Right Right
expect_alone 4.75
expect_shown "3 4.75 5" 1
# The jumps read their row as a step does: Ctrl+Right to the next power of
# two, where the curves meet (n 4, "4. 8. 8."), ] to the next peak (n 5).
step "Ctrl+Right, ] on the chart"
xdotool key ctrl+Right
expect_alone 8
xdotool key bracketright
expect_alone 11.61
step "End on the chart"
xdotool key End
expect_alone 664.39
not_since "moves" "a row's words besides its cells"
expect_shown "100 664.39 672" 1
# The reader's focus is on the row's first cell, the n (so that a braille
# display shows the whole row): reading the cell alone reads the n.
step "Orca+F11, Left, Orca+F11"
xdotool key Insert+F11
expect "Speak cell"
xdotool key Left
expect_alone 99
xdotool key Insert+F11
expect "Speak row"

# The presentation is heard opening and closing, and its chart is read as
# the window's: a step reads the row, the display shows it.
step "F11 on the chart, Right, Left, F11"
xdotool key F11
expect "Presentation, the chart alone. F11 goes back."
xdotool key Right
expect_alone 672
expect_shown "100 664.39 672" 1
xdotool key Left
expect_alone 664
xdotool key F11
expect "Back to the window."

# The menu opens on its first entry, which says what it does; choosing it is
# confirmed, and the focus is back on the marker's row, now with its ratio,
# without the summary.
step "Shift+F10 on the chart, Return"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
xdotool key Return
expect "Ratio view on, moves divided by n log2 n"
expect "ratio 1.0117"
expect_shown "99, ratio 1.0117 656.31 664" 1
expect_shown_after "99, ratio 1.0117 656.31 664" "Ratio view on, moves divided by"
not_since "$SUMMARY" "the summary again"
step "Right in the ratio view"
xdotool key Right
expect "ratio 1.0115"
step "Shift+F10, Return"
xdotool key shift+F10
expect "Show moves and n log2 n"
xdotool key Return
expect "Ratio view off, moves and n log2 n"
expect_alone 664.39
not_since "$SUMMARY" "the summary again"
step "Shift+F10, Escape"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
xdotool key Escape
expect_alone 664.39
not_since "$SUMMARY" "the summary again"
# The log scale's entry, the next one, is a check box; choosing it is
# confirmed in words, and the rows are read as they were.
step "Shift+F10, Down, Return: the log scale"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
xdotool key Down
expect "Log scale for n"
xdotool key Return
expect "Log scale for n, the powers of two evenly spaced"
expect_alone 664.39
not_since "$SUMMARY" "the summary again"
step "Shift+F10, Down, Return: the linear scale again"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
xdotool key Down
expect "Log scale for n checked"
xdotool key Return
expect "Linear scale for n"
expect_alone 664.39

# The data table, from the chart's menu: its size heard on arrival, and
# Escape back to the marker's row.
step "Shift+F10, Down to Show data table, Return"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
# Down entry by entry, each once the last is heard.
spoken_more() { [ "$(spoken | wc -l)" -gt "$1" ]; }
for _ in 1 2 3 4 5 6 7 8 9 10; do
    heard_since "Show data table" && break
    before=$(spoken | wc -l)
    xdotool key Down
    within 10 spoken_more "$before" || break
done
expect "Show data table"
xdotool key Return
# Orca 43 says the table's size itself ("table with 100 rows 5 columns"),
# Orca 48 only from the table's description, which begins with it.
expect "100 rows"
expect "n from 1 to 100."
step "Escape from the data table"
xdotool key Escape
expect_alone 664.39

# F1 opens the help, read line by line from its first: Down reads the next.
step "F1"
xdotool key F1
expect "Keys and how to read this chart"
step "Down, Down in the help"
xdotool key Down
expect "The chart shows how much work a merge sort does as n grows."
xdotool key Down
expect "n is how many values are sorted."
expect_shown "n is how many values are sorted."
step "Escape from the help"
xdotool key Escape
expect_alone 664.39
not_since "$SUMMARY" "the summary again"

# The About box, the menu's last entry: its text read once, the focus on
# Close, Tab round every button, and back to the marker's row.
step "Shift+F10, Up, Return: About sortgrowth"
xdotool key shift+F10
expect "Show the ratio of moves to n log2 n"
xdotool key Up
expect "About sortgrowth"
xdotool key Return
expect "Watch how much work a merge sort does as its input grows."
expect "Close"
step "Tab, Tab, Tab in the About box"
xdotool key Tab
expect "Licence"
xdotool key Tab
expect "About Qt"
xdotool key Tab
expect "Close"
# Tab round the buttons reads none of the text again. As it opens it is read
# once; Orca 48 with Qt 6.8 (Debian 13) reads it twice, for a dialog opened
# from a context menu: as it opens, and again after the main window's focus
# has come back from the closed menu (Orca reads the chart in between).
not_since "Watch how much work" "the About box's text again on Tab"
ORCA_MAJOR=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1 || true)
most=1
[ "${ORCA_MAJOR:-0}" -ge 48 ] && most=2
read_times=$(spoken | grep -cF "Watch how much work a merge sort does" || true)
[ "$read_times" -ge 1 ] && [ "$read_times" -le "$most" ] ||
    { say "the About box's text was read $read_times times (at most $most)"; exit 1; }
step "Escape from the About box"
xdotool key Escape
expect_alone 664.39
not_since "$SUMMARY" "the summary again"
every_key_told

# A list's menu, opened twice: each time its first entry, and every entry.
for opening in first second; do
    step "the sorted list's menu, the $opening time"
    [ "$opening" = first ] && xdotool key shift+Tab shift+Tab && expect "Sorted values"
    xdotool key shift+F10
    expect "Copy"
    xdotool key Down
    expect "Keys and how to read this chart"
    xdotool key Down
    expect "About sortgrowth"
    xdotool key Escape
    expect "Sorted values"
done

# A replay, the voices one after the other: its start with the ranges it
# plays, the second pass and its end are heard, and nothing else on the way.
# Back on the chart, the display shows the marker's row.
step "Tab, Tab to the chart"
xdotool key Tab Tab
expect_alone 664.39
expect_shown "100 664.39 672" 1
# Each key once the last is heard, as a listener presses them: a busy
# machine's Orca was seen to let two quick announcements go unsaid.
step "full stop, full stop, Space"
xdotool key period
expect "4 seconds"
xdotool key period
expect "2 seconds"
xdotool key space
expect "Playing n 1 to 100, 2 seconds each, moves 0 to "
expect "n log2 n first"
expect_shown "Playing n 1 to 100, 2 seconds ea"
# Debian 12's Orca says a notification after its role, Debian 13's its text alone.
expect_alone "(notification )?moves"
expect_alone "(notification )?gap"
expect "Play done" 15
not_since "664.39" "a row read during the replay"
expect_shown "Play done"
not_shown_empty "during the replay"
home_after_replay
final_pace_told

# Every line heard is words only: no symbol that a speech engine would spell
# out, in what the program gave Orca (names, descriptions, cells, the help,
# the About box, announcements). Orca's own words for a shortcut ("Ctrl+1"
# before a description, Orca 48's "Ctrl+T" after a menu entry, or its echo
# of a key as its sign, "+" or "]", on a line of its own) are its own, and so is an entry's closing "…", the
# desktop's sign that a dialog follows, which Orca gives the engine as dots.
symbols=$(spoken | sed -e 's/^Ctrl+[0-9A-Z] //' -e 's/^Ctrl+[0-9A-Z]\.\?$//' -e 's/…\.\?$//' -e '/^[^A-Za-z0-9 ] *$/d' |
    LC_ALL=C grep -E '[^A-Za-z0-9 ,.]' || true)
if [ -n "$symbols" ]; then
    say "spoken with symbols:"
    printf '%s\n' "$symbols" | sed 's/^/    /'
    exit 1
fi
# Nor did the speech engine get any spelled out.
for word in "middle dot" "semi" "semicolon" "colon" "equals" "paren"; do
    if grep -qiw -- "$word" "$WORK/spoken.txt"; then
        say "a symbol reached the speech engine as '$word':"
        grep -iw -- "$word" "$WORK/spoken.txt" | sed 's/^/    /'
        exit 1
    fi
done
# The braille display never went blank: every message was flashed with its
# text. Orca 48 shows a text field's line alone, blank for a moment, as its
# text is typed over: not a message, so not counted.
step "the whole run, on the braille display"
if shown | awk -v from="$TYPED_FROM" -v to="$TYPED_TO" 'NR <= from || NR > to' |
    grep -qE '^\|[0-9]+$'; then
    say "an empty line on the display, at some point; shown:"
    shown | sed 's/^/    /'
    exit 1
fi
# No braille cell (U+2800 to U+28FF) ever reached speech, in what Orca spoke
# or in what the speech engine was given.
cells=$({ spoken; cat "$WORK/spoken.txt"; } | python3 -c '
import sys
for line in sys.stdin.buffer.read().decode("utf-8", "replace").splitlines():
    if any("\u2800" <= c <= "\u28ff" for c in line):
        print(line)')
if [ -n "$cells" ]; then
    say "braille cells reached speech:"
    printf '%s\n' "$cells" | sed 's/^/    /'
    exit 1
fi
say "passed; everything spoken is in $OUT/$NAME-spoken.txt"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the program says and its exit status for its options, and when it
# cannot start its window: without a display one line of ours; for any other
# failure of the window system ours and Qt's first line.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
APP="$1"
VERSION="$2"
failed=0

# check NAME STATUS FIRST_LINE SECOND_LINE -- ENV... PROGRAM_ARGS...: the
# expected status and lines (extended regular expressions; "" for no line).
check() {
    local name="$1" status="$2" first="$3" second="$4"
    shift 5
    local out got lines
    # Qt's note on a missing runtime folder (as root in CI) is not ours to check.
    # A UTF-8 locale, so that Qt has no reason to say more than is checked here.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$@" 2>&1)
    got=$?
    # Nor is Qt's own info line on a platform plugin that would not load, which
    # goes through as Qt says it.
    out=$(printf '%s\n' "$out" | grep -v '^QStandardPaths:\|^qt\.qpa\.plugin: Could not load')
    lines=$(printf '%s' "$out" | grep -c '' || true)
    local want_lines=0
    [ -n "$first" ] && want_lines=1
    [ -n "$second" ] && want_lines=2
    if [ "$got" -ne "$status" ] ||
        { [ -n "$first" ] && ! printf '%s\n' "$out" | sed -n 1p | grep -qE -e "$first"; } ||
        { [ -n "$second" ] && ! printf '%s\n' "$out" | sed -n 2p | grep -qE -e "$second"; } ||
        { [ "$name" != help ] && [ "$lines" -ne "$want_lines" ]; }; then
        echo "command_line: $name: status $got (expected $status), said:"
        printf '%s\n' "$out" | sed 's/^/    /'
        failed=1
    else
        echo "command_line: $name: status $got, as expected"
    fi
}

check "no display" 1 '^sortgrowth: cannot open a display' '' -- QT_QPA_PLATFORM=xcb "$APP"
check "no such platform" 1 '^sortgrowth: the window system could not be started$' \
    'nonexistent' -- QT_QPA_PLATFORM=nonexistent "$APP"
check version 0 "^sortgrowth $VERSION\$" '' -- "$APP" --version
check help 0 '^Usage: sortgrowth \[options\]' '' -- "$APP" --help
check "unknown option" 2 "^sortgrowth: Unknown option 'bogus'" "--help" -- \
    QT_QPA_PLATFORM=offscreen "$APP" --bogus
# Qt's own options are Qt's: -platform is taken, and only what is left is ours.
check "Qt's -platform" 1 '^sortgrowth: the window system could not be started$' 'nonexistent' -- \
    QT_QPA_PLATFORM=xcb "$APP" -platform nonexistent
check "Qt's -platform and ours" 2 "^sortgrowth: Unknown option 'bogus'" "--help" -- \
    "$APP" -platform offscreen --bogus
# Qt's options with a single dash, and their values, are Qt's, even where they
# spell one of ours: answered by Qt, so without a display ours is the only line.
for qt_option in "-reverse" "-stylesheet dark.qss" "-platformtheme gtk3" "-style=Fusion" \
    "-qwindowgeometry 640x480+0+0" "-qwindowtitle -v"; do
    # shellcheck disable=SC2086 # the option and its value, as two words
    check "Qt's $qt_option" 1 '^sortgrowth: cannot open a display' '' -- \
        QT_QPA_PLATFORM=xcb "$APP" $qt_option
done
check "unknown option, no display" 2 "^sortgrowth: Unknown option 'bogus'" "--help" -- \
    QT_QPA_PLATFORM=xcb "$APP" --bogus

# Qt's debug output reaches the user: it is what explains a plugin that fails.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_DEBUG_PLUGINS=1 \
    QT_QPA_PLATFORM=nonexistent "$APP" 2>&1)
debug_lines=$(printf '%s\n' "$out" | grep -c 'QFactoryLoader\|Found metadata\|checking directory' || true)
if [ "$debug_lines" -lt 5 ] ||
    ! printf '%s\n' "$out" | grep -q '^sortgrowth: the window system could not be started$'; then
    echo "command_line: QT_DEBUG_PLUGINS=1: $debug_lines lines of Qt's, said:"
    printf '%s\n' "$out" | tail -n 5 | sed 's/^/    /'
    failed=1
else
    echo "command_line: QT_DEBUG_PLUGINS=1: $debug_lines lines of Qt's plugin search, then ours"
fi
exit $failed

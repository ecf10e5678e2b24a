# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that start a session bus, a speech server or a sound
# server, before they start one. Such a server finds its socket, pid file and
# settings through HOME and the XDG folders: where they are the user's, two
# test runs (or a test and the user's own desktop) meet on one AT-SPI bus
# (~/.cache/at-spi/bus with no runtime folder) or one speech server.
# own_session_folders DIR: makes folders in DIR the home, runtime, config,
# cache, data and state folders of everything started from here on.
# own_a11y_bus: fails, saying why, unless the session's AT-SPI bus lies in the
# runtime folder made here.
own_session_folders() {
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/run" XDG_CONFIG_HOME="$1/config"
    export XDG_CACHE_HOME="$1/cache" XDG_DATA_HOME="$1/data" XDG_STATE_HOME="$1/state"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
    # As a login's runtime folder is: the servers refuse one that others can read.
    chmod 700 "$XDG_RUNTIME_DIR"
}
a11y_bus_address() {
    dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus org.a11y.Bus.GetAddress 2>&1 |
        sed 's/^ *//'
}
own_a11y_bus() {
    local address
    address=$(a11y_bus_address)
    case "$address" in
    "unix:path=$XDG_RUNTIME_DIR/"*) echo "session: the AT-SPI bus is this session's own ($address)" ;;
    *) echo "session: the AT-SPI bus is not in this session's runtime folder $XDG_RUNTIME_DIR: $address"; return 1 ;;
    esac
}
# in_own_session SCRIPT [ARGS...]: runs SCRIPT again on a session bus of its
# own, with the folders of own_session_folders (removed once it has ended),
# and exits with its status; in that run itself, returns at once.
in_own_session() {
    [ -z "${SORTGROWTH_IN_SESSION:-}" ] || return 0
    export SORTGROWTH_IN_SESSION=1
    SESSION=$(mktemp -d)
    trap 'rm -rf "$SESSION"' EXIT
    own_session_folders "$SESSION"
    local status=0
    dbus-run-session -- bash "$@" || status=$?
    exit "$status"
}

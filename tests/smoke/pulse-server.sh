#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The sound server of pulse.sh: starts it, or stops it, in its scratch folder
# $PULSE_WORK, on its socket there, with its null sink "test" as the default.
# A test stops and starts it again to see the program find a server restarted.
# Usage: pulse-server.sh start|stop
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/within.sh"
WORK="${PULSE_WORK:?pulse-server: PULSE_WORK names no folder}"
PID_FILE="$WORK/pulseaudio.pid"

server_up() { pactl info >/dev/null 2>&1; }
# Gone: not running, or a zombie waiting for pulse.sh to reap it.
gone() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null || true)
    [ -z "$state" ] || [[ "$state" == Z* ]]
}

case "${1:-}" in
start)
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit=yes \
        -L "module-native-protocol-unix socket=$WORK/native auth-anonymous=1" \
        -L "module-null-sink sink_name=test rate=44100 format=s16le channels=2" \
        >>"$WORK/pulseaudio.log" 2>&1 </dev/null &
    echo $! >"$PID_FILE"
    within 20 server_up || { echo "pulse: the server did not start:"; cat "$WORK/pulseaudio.log"; exit 1; }
    pactl set-default-sink test
    ;;
stop)
    [ -f "$PID_FILE" ] || exit 0
    pid=$(cat "$PID_FILE")
    kill "$pid" 2>/dev/null || true
    within 20 gone "$pid" || { echo "pulse: the server did not stop"; exit 1; }
    rm -f "$PID_FILE"
    ;;
*)
    echo "usage: pulse-server.sh start|stop" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program against a real sound server: a PulseAudio of its own,
# on a socket of its own, playing into a null sink named "test" whose monitor
# the test records with parecord (see pulse-server.sh, which the test may use
# to stop and start it again). Root is fine: its warnings about running as
# root, a cookie and D-Bus are harmless here.
# Usage: pulse.sh TEST_PROGRAM [ARGS...]   Exits 77 when a tool it needs is missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/within.sh"
for tool in pulseaudio parecord pactl; do
    command -v "$tool" >/dev/null || { echo "pulse: skipped: $tool is missing"; exit 77; }
done

export PULSE_WORK
PULSE_WORK=$(mktemp -d)
cleanup() {
    "$HERE/pulse-server.sh" stop >/dev/null 2>&1 || true
    rm -rf "$PULSE_WORK"
}
trap cleanup EXIT

# Its home, state and runtime folders in the scratch folder, so that it meets
# no server or settings of the user's or of another run.
source "$HERE/session.sh"
own_session_folders "$PULSE_WORK"
export PULSE_SERVER="unix:$PULSE_WORK/native"
# The test may stop and start it again with this.
export SORTGROWTH_PULSE_SERVER="$HERE/pulse-server.sh"
"$HERE/pulse-server.sh" start
"$@"

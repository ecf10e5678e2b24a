# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the smoke tests. within SECONDS COMMAND...: runs the command until
# it succeeds; fails once SECONDS seconds have passed.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that the chroot test's clean-up leaves the machine's mounts as they
# were, on a machine whose mounts propagate as shared (every systemd machine):
# in a mount namespace of its own, with / made shared, it has chroot-test.sh
# mount /proc and /dev for a chroot and clean up, and compares the mounts
# before and after. Run as root.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ "$(id -u)" -eq 0 ] || { echo "chroot-cleanup-check: run as root" >&2; exit 1; }
exec unshare --mount --propagation unchanged -- bash -euo pipefail -c '
    mount --make-rshared /
    mounts() { awk "{ print \$5 }" /proc/self/mountinfo | sort; }
    before=$(mounts)
    bash scripts/chroot-test.sh trixie mounts-only
    after=$(mounts)
    if [ "$before" != "$after" ]; then
        echo "chroot-cleanup-check: the mounts changed:"
        diff <(echo "$before") <(echo "$after") || true
        exit 1
    fi
    echo "chroot-cleanup-check: $(wc -l <<<"$before") mounts, the same before and after"
'

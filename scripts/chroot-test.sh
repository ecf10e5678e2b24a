#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the README's test command in a fresh Debian minbase chroot, as a new
# user's machine would have it: nothing but the base system, /proc and /dev
# mounted, /sys not, the source tree copied in from git. Run as root from a
# clone, with debootstrap installed and a Debian mirror reachable
# (DEBIAN_MIRROR, else the one this machine's apt uses).
# Usage: chroot-test.sh [SUITE]    trixie (Debian 13) unless told otherwise
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ "$(id -u)" -eq 0 ] || { echo "chroot-test: run as root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "chroot-test: debootstrap is missing" >&2; exit 1; }
# The Debian archive this machine's apt uses (not its security archive): the
# first URI of its deb822 sources, or of a one-line "deb" entry.
apt_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '/^[[:space:]]*URIs:/ { for (i = 2; i <= NF; i++) print $i }
             /^[[:space:]]*deb[[:space:]]/ { sub(/\[[^]]*\]/, ""); print $2 }' \
            "$file"
    done | awk '!/-security/ && !found { print; found = 1 }'
}
MIRROR="${DEBIAN_MIRROR:-$(apt_mirror)}"
[ -n "$MIRROR" ] || { echo "chroot-test: no Debian mirror in the apt configuration; set DEBIAN_MIRROR" >&2; exit 1; }
SUITE="${1:-trixie}"

WORK=$(mktemp -d /var/tmp/sortgrowth-chroot.XXXXXX)
TARGET="$WORK/root"
cleanup() {
    umount -R "$TARGET/dev" 2>/dev/null || umount -l "$TARGET/dev" 2>/dev/null || true
    umount "$TARGET/proc" 2>/dev/null || umount -l "$TARGET/proc" 2>/dev/null || true
    # Only once nothing is mounted below it any more.
    if ! grep -q " $TARGET/" /proc/mounts; then
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

echo "chroot-test: bootstrapping $SUITE from $MIRROR"
debootstrap --variant=minbase "$SUITE" "$TARGET" "$MIRROR" >"$WORK/debootstrap.log" 2>&1 ||
    { tail -n 20 "$WORK/debootstrap.log"; exit 1; }
mount -t proc proc "$TARGET/proc"
mount --rbind /dev "$TARGET/dev"
mkdir -p "$TARGET/src"
git -C "$ROOT" archive --format=tar HEAD | tar -x -C "$TARGET/src"

echo "chroot-test: running the test command"
chroot "$TARGET" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    SORTGROWTH_WERROR="${SORTGROWTH_WERROR:-OFF}" /bin/bash -c 'cd /src && bash scripts/test.sh'
echo "chroot-test: passed on $SUITE"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the README's test command in a fresh Debian minbase chroot, as a new
# user's machine would have it: nothing but the base system, /proc and /dev
# mounted, /sys not, the source tree copied in from git; then checks the
# metadata with that Debian's validators. Run as root from a clone, with
# debootstrap installed and a Debian mirror reachable (DEBIAN_MIRROR, else the
# one this machine's apt uses).
# Usage: chroot-test.sh [SUITE] [MODE]    SUITE trixie (Debian 13) unless told otherwise
#   test         a plain configure with the build packages alone, then the test
#                command and the metadata checks (the default)
#   plain        a packager's plain configure, build and install, with only the
#                build packages installed
# The build packages are installed without their recommended packages, as a
# Debian build daemon installs a package's build dependencies; the test
# packages, a developer's, with them.
#   mounts-only  no chroot: mounts /proc and /dev under a scratch folder as for
#                one, and cleans up (for checking that the clean-up leaves the
#                machine's own mounts as they were)
#   prepare DIR  the test's first part, in the new folder DIR: bootstraps,
#                makes the plain configure with the build packages alone and
#                installs the test packages, then unmounts all; a later test
#                run given SORTGROWTH_PREPARED=DIR moves it in (and removes it
#                with its scratch folder) and runs the test command and the
#                metadata checks there (CI prepares beside its other steps)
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
SUITE="${1:-trixie}"
MODE="${2:-test}"
case "$MODE" in
test | plain | mounts-only | prepare) ;;
*) echo "chroot-test: unknown mode $MODE" >&2; exit 2 ;;
esac

if [ "$MODE" = prepare ]; then
    # The caller's folder: unmounted at the end, but kept.
    TARGET="${3:?chroot-test: prepare names no folder}"
    [ ! -e "$TARGET" ] || { echo "chroot-test: $TARGET exists already" >&2; exit 2; }
    WORK=""
    LOG="$TARGET.debootstrap.log"
else
    WORK=$(mktemp -d /var/tmp/sortgrowth-chroot.XXXXXX)
    TARGET="$WORK/root"
    LOG="$WORK/debootstrap.log"
fi
cleanup() {
    umount -R "$TARGET/dev" 2>/dev/null || umount -l "$TARGET/dev" 2>/dev/null || true
    umount "$TARGET/proc" 2>/dev/null || umount -l "$TARGET/proc" 2>/dev/null || true
    # Only once nothing is mounted below it any more.
    if [ -n "$WORK" ] && ! grep -q " $TARGET/" /proc/mounts; then
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

# /dev's mounts are bound in as slaves: on a machine whose mounts propagate
# (shared, as under systemd), unmounting the bound copies would otherwise
# unmount the machine's own /dev/pts and /dev/shm.
mount_system() {
    mkdir -p "$TARGET/proc" "$TARGET/dev"
    mount -t proc proc "$TARGET/proc"
    mount --rbind /dev "$TARGET/dev"
    mount --make-rslave "$TARGET/dev"
}

if [ "$MODE" = mounts-only ]; then
    mount_system
    echo "chroot-test: mounted and cleaning up under $TARGET"
    exit 0
fi

NO_RECOMMENDS="$TARGET/etc/apt/apt.conf.d/90sortgrowth-no-recommends"
PREPARED=""
[ "$MODE" = test ] && PREPARED="${SORTGROWTH_PREPARED:-}"
if [ -n "$PREPARED" ]; then
    # Prepared already, with nothing mounted in it any more.
    [ -d "$PREPARED/src" ] && ! grep -q " $PREPARED/" /proc/mounts ||
        { echo "chroot-test: $PREPARED is no prepared system" >&2; exit 1; }
    mv "$PREPARED" "$TARGET"
    mount_system
    echo "chroot-test: $SUITE prepared before in $PREPARED: bootstrapped, the plain configure with the" \
        "build packages alone made, the test packages installed"
else
    MIRROR="${DEBIAN_MIRROR:-$(apt_mirror)}"
    [ -n "$MIRROR" ] || { echo "chroot-test: no Debian mirror in the apt configuration; set DEBIAN_MIRROR" >&2; exit 1; }
    echo "chroot-test: bootstrapping $SUITE from $MIRROR"
    debootstrap --variant=minbase "$SUITE" "$TARGET" "$MIRROR" >"$LOG" 2>&1 || { tail -n 20 "$LOG"; exit 1; }
    rm -f "$LOG"
    mount_system
    echo 'APT::Install-Recommends "false";' >"$NO_RECOMMENDS"
    mkdir -p "$TARGET/src"
    git -C "$ROOT" archive --format=tar HEAD | tar -x -C "$TARGET/src"
fi

in_chroot() {
    chroot "$TARGET" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        SORTGROWTH_WERROR="${SORTGROWTH_WERROR:-OFF}" CI="${CI:-}" /bin/bash -c "cd /src && $1"
}
if [ "$MODE" = plain ]; then
    echo "chroot-test: a plain configure, build and install with the build packages alone"
    in_chroot 'source scripts/common.sh && ensure_packages "${BUILD_PACKAGES[@]}" &&
        cmake -S . -B /tmp/build && cmake --build /tmp/build -j "$(nproc)" &&
        DESTDIR=/tmp/staged cmake --install /tmp/build --prefix /usr &&
        /tmp/staged/usr/bin/sortgrowth --version'
elif [ -z "$PREPARED" ]; then
    echo "chroot-test: a plain configure with the build packages alone"
    in_chroot 'source scripts/common.sh && ensure_packages "${BUILD_PACKAGES[@]}" &&
        cmake -S . -B /tmp/plain >/tmp/plain-configure.log ||
        { tail -n 30 /tmp/plain-configure.log; exit 1; }'
    rm "$NO_RECOMMENDS"
fi
if [ "$MODE" = prepare ]; then
    # What the test command installs first, installed as it does.
    echo "chroot-test: installing the test packages"
    in_chroot 'source scripts/common.sh && ensure_packages "${TEST_PACKAGES[@]}"'
    echo "chroot-test: $SUITE prepared in $TARGET"
    exit 0
fi
if [ "$MODE" = test ]; then
    echo "chroot-test: running the test command and the metadata checks"
    in_chroot 'bash scripts/test.sh && bash scripts/metadata-check.sh \
        build/default/packaging/io.github.sortgrowth.sortgrowth.metainfo.xml \
        packaging/io.github.sortgrowth.sortgrowth.desktop'
fi
echo "chroot-test: $MODE passed on $SUITE"

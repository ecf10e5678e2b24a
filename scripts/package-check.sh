#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package, installs it with apt, checks what it put where, and
# starts the installed program under Xvfb. Installs system-wide: run as root,
# on a machine where that is wanted (CI does).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_preset default
rm -f build/default/sortgrowth_*.deb
(cd build/default && cpack -G DEB)
DEB=$(ls "$ROOT"/build/default/sortgrowth_*.deb)
echo "package: $DEB"
dpkg-deb --field "$DEB" Depends
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$DEB"
for f in /usr/bin/sortgrowth /usr/share/applications/sortgrowth.desktop \
         /usr/share/icons/hicolor/scalable/apps/sortgrowth.svg; do
    [ -f "$f" ] || { echo "package-check: $f was not installed"; exit 1; }
done
bash tests/smoke/smoke.sh /usr/bin/sortgrowth "$ROOT/build/default/artifacts/installed" \
    "$ROOT/build/default/tests/screen_probe"
echo "package-check: passed"

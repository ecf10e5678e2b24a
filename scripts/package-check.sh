#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package and checks it as a distribution would: lintian
# with nothing to say at any level, and what it holds (AppStream metadata, desktop
# entry, man page) validated. Then installs it with apt, checks what it put
# where, and starts the installed program under Xvfb. Installs system-wide:
# run as root, on a machine where that is wanted (CI does).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_preset default
rm -f build/default/sortgrowth_*.deb
(cd build/default && cpack -G DEB)
DEB=$(ls "$ROOT"/build/default/sortgrowth_*.deb)
echo "package: $DEB"
dpkg-deb --field "$DEB" Depends
# Qt's dialogs in the user's language, and a native window on Wayland.
recommends=$(dpkg-deb --field "$DEB" Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
    grep -qw -- "$wanted" <<<"$recommends" ||
        { echo "package-check: the package does not recommend $wanted ($recommends)"; exit 1; }
done

# Every level, the informational and pedantic ones included.
lintian -I -E --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 "$DEB"
INSIDE=$(mktemp -d)
trap 'rm -rf "$INSIDE"' EXIT
dpkg-deb -x "$DEB" "$INSIDE"
bash scripts/metadata-check.sh "$INSIDE"/usr/share/metainfo/io.github.sortgrowth.sortgrowth.metainfo.xml \
    "$INSIDE"/usr/share/applications/io.github.sortgrowth.sortgrowth.desktop
said=$(zcat "$INSIDE"/usr/share/man/man1/sortgrowth.1.gz | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 2>&1)
[ -z "$said" ] || { echo "package-check: the man page: $said"; exit 1; }
echo "package-check: lintian, appstreamcli, desktop-file-validate and groff are content"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$DEB"
for f in /usr/bin/sortgrowth /usr/share/applications/io.github.sortgrowth.sortgrowth.desktop \
         /usr/share/icons/hicolor/scalable/apps/sortgrowth.svg \
         /usr/share/metainfo/io.github.sortgrowth.sortgrowth.metainfo.xml \
         /usr/share/man/man1/sortgrowth.1.gz /usr/share/doc/sortgrowth/copyright; do
    [ -f "$f" ] || { echo "package-check: $f was not installed"; exit 1; }
done
[ "$(sortgrowth --version)" = "sortgrowth $(dpkg-deb --field "$DEB" Version)" ] ||
    { echo "package-check: the installed program's version is not the package's"; exit 1; }
bash tests/smoke/smoke.sh /usr/bin/sortgrowth "$ROOT/build/default/artifacts/installed" \
    "$ROOT/build/default/tests/screen_probe"
echo "package-check: passed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Validates the AppStream metadata and the desktop entry as a software centre
# and a distribution do: appstreamcli validate --pedantic, which must report
# nothing but the one finding its versions disagree on (Debian 12's 0.16 knows
# no <developer> tag; 1.x wants one), and desktop-file-validate, which must
# report nothing. Installs appstream and desktop-file-utils where missing.
# Usage: metadata-check.sh METAINFO_XML DESKTOP_FILE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
METAINFO="$1"
DESKTOP="$2"
ensure_packages appstream desktop-file-utils

said=$(appstreamcli validate --pedantic --no-net "$METAINFO" 2>&1) || true
findings=$(grep -E '^[[:space:]]*[EWIP]: ' <<<"$said" |
    grep -vE ': (unknown-tag developer|developer-info-missing)$' || true)
[ -z "$findings" ] || { echo "metadata-check: appstreamcli $(appstreamcli --version):"; echo "$said"; exit 1; }
said=$(desktop-file-validate "$DESKTOP")
[ -z "$said" ] || { echo "metadata-check: desktop-file-validate: $said"; exit 1; }
echo "metadata-check: appstreamcli $(appstreamcli --version | awk '{print $NF}') --pedantic and desktop-file-validate are content"

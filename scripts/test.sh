#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds and runs every test, in a normal build and under the address and
# undefined-behaviour sanitizers.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${TEST_PACKAGES[@]}"
for preset in default asan; do
    build_preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done

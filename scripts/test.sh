#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds and runs every test, in a normal build and under the address and
# undefined-behaviour sanitizers. The fast tier (the CTest labels unit and
# window, in-process) of both builds comes first and stops at its first
# failure; then the rest (smoke, atspi, orca, sound: the real program with
# the real clients) of both, whatever the first build's gave.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${TEST_PACKAGES[@]}"
for preset in default asan; do
    timed "build $preset" build_preset "$preset"
    timed "fast tier $preset" ctest --preset "$preset" -j "$(test_jobs)" -L "$FAST_TIER" --stop-on-failure
done
# Both builds' real clients run, whatever the first's gave, so that one run
# tells of every failure there.
failed=()
for preset in default asan; do
    timed "real clients $preset" ctest --preset "$preset" -j "$(test_jobs)" -LE "$FAST_TIER" || failed+=("$preset")
done
[ ${#failed[@]} -eq 0 ] || { echo "test: the real clients failed in: ${failed[*]}"; exit 1; }

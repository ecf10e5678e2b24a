#!/usr/bin/env bash
# Builds and runs every test, in a normal build and under the address and
# undefined-behaviour sanitizers.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
for preset in default asan; do
    build_preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done

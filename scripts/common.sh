# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the scripts: finds the source tree, and installs the Debian
# packages a script needs when they are missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# What building and running the program need on a plain Debian 12 or 13: Qt's
# translation tools build the program's own catalogues, Qt's translations
# give its dialogs the user's language, and Qt Multimedia plays the chart's
# sound through the user's sound server.
# Named in full, as a build daemon installs them without their recommended
# packages: on Debian 12, Qt Charts' CMake files need Qt OpenGL's, which
# qt6-base-dev 6.4 only recommends (from Debian 13 on, it holds them itself).
BUILD_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev libpulse-dev pkg-config libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fontconfig fonts-dejavu-core
)
if grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
    BUILD_PACKAGES+=(libqt6opengl6-dev)
fi
# What the tests and benchmarks need besides: GoogleTest and Google Benchmark,
# an X server with two window managers and a headless Wayland compositor with
# Qt's Wayland plugin for the smoke tests, an SVG renderer of its own to
# check the SVG export against, and the accessibility bus with an AT-SPI
# client (and a clipboard reader) to read the window as a screen reader does,
# the real screen reader, Orca, with a speech server, to hear it, and a sound
# server of the tests' own (PulseAudio, with a recorder) to hear the chart.
TEST_PACKAGES=(
    "${BUILD_PACKAGES[@]}"
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils wmctrl openbox metacity weston qt6-wayland librsvg2-bin
    dbus-daemon at-spi2-core python3-pyatspi xclip
    orca speech-dispatcher procps
    fonts-noto-cjk
    pulseaudio pulseaudio-utils
)

# Installs whichever of the given packages are missing (as root), or says
# which to install and stops.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# The CTest labels of the fast tier: the in-process tests.
FAST_TIER='^(unit|window)$'

# How many tests CTest runs at once: a few more than the cores, as the longest
# tests of every tier wait mostly on the clock (the read-out's tooltips, a
# replay, the smoke tests' idle checks, the sound's plays), not the processor.
# On 2 cores, six at once took each tier about half the time two took.
test_jobs() { echo $(($(nproc) + 4)); }

# Runs a command and says how long it took, "[time] LABEL: N s", whether it
# succeeded or not; gives its exit status.
timed() {
    local label="$1" start=$SECONDS status=0
    shift
    "$@" || status=$?
    echo "[time] $label: $((SECONDS - start)) s"
    return "$status"
}

# Configures and builds one preset. SORTGROWTH_WERROR=ON makes compiler
# warnings fail the build (CI sets it). (It stops at a failure even where
# errexit does not hold, as under timed.)
build_preset() {
    local preset="$1"
    cmake --preset "$preset" -DSORTGROWTH_WERROR="${SORTGROWTH_WERROR:-OFF}" || return
    cmake --build --preset "$preset" -j "$(nproc)"
}

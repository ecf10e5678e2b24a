# Shared by run.sh and test.sh: finds the source tree and installs the Debian
# packages the build needs when they are missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# Everything the build, the program and the tests need on a plain Debian 12.
PACKAGES=(
    build-essential cmake
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libgl-dev
    fontconfig fonts-dejavu-core
    xvfb xauth xdotool imagemagick
)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${PACKAGES[@]}"; do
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

# Configures and builds one preset. In CI, compiler warnings fail the build.
build_preset() {
    local preset="$1"
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake --preset "$preset" -DSORTGROWTH_WERROR="$werror"
    cmake --build --preset "$preset" -j "$(nproc)"
}

#!/usr/bin/env bash
# Sets up a fresh Debian machine: installs the packages the build needs, builds into build/, and generates the
# placeholder sound pack where it is missing. Safe to run again: each step does only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libcairo2-dev libmpg123-dev nlohmann-json3-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    mpg123 espeak-ng lame sox libsox-fmt-mp3 xvfb xauth fonts-dejavu-core
    clang libclang-rt-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

if [ -x "$BUILD_DIR/tools/list-sound-ids" ] && [ -x tools/make-sound-pack.sh ]; then
    "$BUILD_DIR/tools/list-sound-ids" | tools/make-sound-pack.sh assets
fi
echo "setup: done; the app is $BUILD_DIR/kelvitbelt"

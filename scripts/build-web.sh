#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game as one self-contained page with emscripten into
# build-web/Tsifryanka.html, installing what is missing first. With
# BUILD_TESTING=ON (as scripts/test.sh sets it) its tests are built too: the
# rules' suite as WebAssembly under Node.js, and the page in a real browser.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"

source "$root/scripts/packages.sh"
packages=("${web_packages[@]}")
if [[ ${BUILD_TESTING:-OFF} == ON ]]; then
    packages+=("${web_test_packages[@]}")
    # Some Node.js packages bring npm with them; Debian's own does not.
    command -v npm >/dev/null || packages+=(npm)
fi
# In one go: each install reads the package lists afresh.
install_missing "${packages[@]}"
# Debian's emcc finds its JavaScript parser through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="${BUILD_TESTING:-OFF}" >/dev/null
cmake --build "$build"
echo "Web build: $build/Tsifryanka.html ($(stat -c %s "$build/Tsifryanka.html") bytes)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows executable with mingw-w64 into
# build-windows/Tsifryanka.exe (or the build folder given), installing what
# is missing first. With BUILD_TESTING=ON (as scripts/test.sh sets it) its
# tests are built too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows}"

source "$root/scripts/packages.sh"
install_missing "${windows_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="${BUILD_TESTING:-OFF}" >/dev/null
cmake --build "$build"
echo "Windows build: $build/Tsifryanka.exe"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing need and is missing, builds, and runs
# every test without a display: the Qt build as built, then built again with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows build
# under Wine, then the page: the rules' suite as WebAssembly under Node.js and
# the page in headless Chromium.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_missing "${play_packages[@]}" "${test_packages[@]}"
BUILD_TESTING=ON source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

sanitized="$root/build-sanitize"
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSIFRYANKA_SANITIZE=ON >/dev/null
cmake --build "$sanitized" --parallel "$(nproc)"
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)"
)

BUILD_TESTING=ON bash "$root/scripts/build-windows.sh"
ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$(nproc)"

BUILD_TESTING=ON bash "$root/scripts/build-web.sh"
ctest --test-dir "$root/build-web" --output-on-failure --parallel "$(nproc)"

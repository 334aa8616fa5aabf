#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test without a display;
# then builds again with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test once more.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

sanitized="$root/build-sanitize"
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSIFRYANKA_SANITIZE=ON >/dev/null
cmake --build "$sanitized" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)"

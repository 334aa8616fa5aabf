#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A long campaign of random play against the model, every front end in turn,
# each for MINUTES minutes with fresh seeds: the Qt window in-process, built
# with AddressSanitizer and UndefinedBehaviorSanitizer; the Windows window
# under Wine, driven from another process; the browser page in headless
# Chromium. Prints, for each, the actions run,
# the sequences tried and the findings, each finding with its seed and its
# shrunk sequence. Exits non-zero if anything was found.
# Usage: bash scripts/random-play.sh MINUTES
set -euo pipefail
minutes=${1:?usage: random-play.sh MINUTES}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
install_missing "${play_packages[@]}" "${test_packages[@]}"
seconds=$((minutes * 60))
status=0
summary=()

# The Qt window.
sanitized="$root/build-sanitize"
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSIFRYANKA_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$sanitized" --target random_play_qt
qt_log="$sanitized/random-play-qt.log"
(
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    "$sanitized/tests/qt/random_play/random_play_qt" --seconds "$seconds" --sequences 100 --max-actions 300
) 2>&1 | grep -v '^This plugin does not support' | tee "$qt_log" || status=1
summary+=("$(grep '^Qt window:' "$qt_log" || echo 'Qt window: ended without its figures (see the log)')")

# The Windows window, under Wine.
BUILD_TESTING=ON bash "$root/scripts/build-windows.sh" >/dev/null
windows_log="$root/build-windows/random-play-windows.log"
(cd "$root/build-windows" && ctest -R '^wine_prefix$' >/dev/null)
"$root/tests/windows/random_play/random_play.sh" "$root/build-windows" --seconds "$seconds" 2>&1 \
    | tee "$windows_log" || status=1
summary+=("$(grep '^Windows window:' "$windows_log" || echo 'Windows window: ended without its figures (see the log)')")

# The browser page, in headless Chromium through the browser tests' driver.
BUILD_TESTING=ON bash "$root/scripts/build-web.sh" >/dev/null
web_log="$root/build-web/random-play-web.log"
(cd "$root/tests/web" && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 random_play.py "$root/build-web/Tsifryanka.html" \
    --seconds "$seconds" --sequences 100 --max-actions 100) 2>&1 | tee "$web_log" || status=1
summary+=("$(grep '^Browser page:' "$web_log" || echo 'Browser page: ended without its figures (see the log)')")

echo
printf '%s\n' "${summary[@]}"
exit "$status"

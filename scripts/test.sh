#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing need and is missing, builds every front
# end with its tests, and runs them all: the Qt build as built, the Windows
# build under Wine and the page in a browser in one CTest run over the three
# build folders, the longest tests first; meanwhile the Qt build is made
# again with AddressSanitizer and UndefinedBehaviorSanitizer, at the lowest
# priority, on what the tests leave of the two cores, and its tests run
# last. The release check packages the builds just tested as its first
# build and builds only its second copy afresh. Ends with the minutes of
# each phase.
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")"
source "$scripts/timed_phases.sh"
source "$scripts/packages.sh"

phase "installing what is missing" install_missing "${play_packages[@]}" "${test_packages[@]}"
root="$(cd "$scripts/.." && pwd)"
build="$root/build"
sanitized="$root/build-sanitize"

configure() {
    cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${@:2}" >/dev/null
}
build_qt() {
    configure "$build"
    cmake --build "$build" --parallel "$(nproc)"
}
phase "building: Qt" build_qt
phase "building: Windows" env BUILD_TESTING=ON bash "$scripts/build-windows.sh"
phase "building: page" env BUILD_TESTING=ON bash "$scripts/build-web.sh"

export QT_QPA_PLATFORM=offscreen
export TSIFRYANKA_QT_BUILD="$build" TSIFRYANKA_WINDOWS_BUILD="$root/build-windows" TSIFRYANKA_WEB_BUILD="$root/build-web"
# Runs the tests of the build folders named, as one CTest run: CTest reads a
# folder's tests from its CTestTestfile.cmake, which may name other folders.
run_tests() {
    local every="$root/build-tests-$1"
    mkdir -p "$every"
    printf 'subdirs("%s")\n' "${@:2}" >"$every/CTestTestfile.cmake"
    ctest --test-dir "$every" --output-on-failure --parallel "$(nproc)"
}

configure "$sanitized" -DTSIFRYANKA_SANITIZE=ON
sanitized_log="$sanitized/build.log"
nice -n 19 cmake --build "$sanitized" --parallel "$(nproc)" >"$sanitized_log" 2>&1 &
sanitized_build=$!
trap 'status=$?; kill "$sanitized_build" 2>/dev/null; (exit "$status"); print_phases' EXIT
finish_sanitized_build() {
    wait "$sanitized_build" || { cat "$sanitized_log"; return 1; }
}
phase "testing: Qt, Windows, page" run_tests front-ends "$build" "$root/build-windows" "$root/build-web"
phase "building: Qt with sanitizers, the rest" finish_sanitized_build

# Read only by the sanitized programs.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
phase "testing: Qt with sanitizers" run_tests sanitized "$sanitized"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing need and is missing, builds every front
# end with its tests (the Qt one twice: as built, and with AddressSanitizer
# and UndefinedBehaviorSanitizer), in two lanes side by side, then runs
# all their tests in one CTest run over the four build folders, the longest
# first, so that while one front end's test waits on Wine, Orca or a
# browser, another's runs. The release check packages the builds just
# tested as its first build and builds only its second copy afresh. Ends
# with the minutes of each phase.
#
# With --on debian13 [--cores N], runs all this instead inside a fresh
# Debian 13 root (scripts/test_on_release.sh).
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")"
[[ " $* " != *" --on "* ]] || exec bash "$scripts/test_on_release.sh" "$@"
source "$scripts/timed_phases.sh"
source "$scripts/packages.sh"

phase "installing what is missing" install_missing "${play_packages[@]}" "${test_packages[@]}"
root="$(cd "$scripts/.." && pwd)"
build="$root/build"
sanitized="$root/build-sanitize"

# Chained with &&: run by phases_at_once, where set -e does not stop them.
build_qt() {
    cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${@:2}" >/dev/null &&
        cmake --build "$1"
}
# Two lanes, each with half the cores: the sanitized build, the longest, in
# one, and the other three one after another in the other, so that neither
# core waits while a build compiles its longest file or links. (Four builds
# at once, each with every core, took a third more processor time.)
lane_sanitized() { build_qt "$sanitized" -DTSIFRYANKA_SANITIZE=ON; }
lane_the_others() {
    build_qt "$build" &&
        BUILD_TESTING=ON bash "$scripts/build-windows.sh" &&
        BUILD_TESTING=ON bash "$scripts/build-web.sh"
}
jobs=$CMAKE_BUILD_PARALLEL_LEVEL
CMAKE_BUILD_PARALLEL_LEVEL=$(((jobs + 1) / 2)) phases_at_once "$root/build-logs" \
    "building: Qt with sanitizers" lane_sanitized \
    "building: Qt, Windows, page" lane_the_others

# One run over the four folders: CTest reads a folder's tests from its
# CTestTestfile.cmake, which may name other folders to read.
every="$root/build-every"
mkdir -p "$every"
printf 'subdirs("%s")\n' "$build" "$sanitized" "$root/build-windows" "$root/build-web" >"$every/CTestTestfile.cmake"
export QT_QPA_PLATFORM=offscreen
# Read only by the sanitized programs.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export TSIFRYANKA_QT_BUILD="$build" TSIFRYANKA_WINDOWS_BUILD="$root/build-windows" TSIFRYANKA_WEB_BUILD="$root/build-web"
# Two tests more than the cores: the longest wait on Wine, Orca or a
# browser much of their time.
phase "testing: every front end" ctest --test-dir "$every" --output-on-failure --parallel $((jobs + 2))

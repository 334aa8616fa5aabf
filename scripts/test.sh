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
# Usage: bash scripts/test.sh [qt] [windows] [web]
# With front ends named, only their builds and their tests; the release
# check, which packages every front end, only when none is named.
# With --on debian13 [--cores N], runs all this instead inside a fresh
# Debian 13 root (scripts/test_on_release.sh).
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")"
[[ " $* " != *" --on "* ]] || exec bash "$scripts/test_on_release.sh" "$@"

front_ends=()
while (($#)); do
    case $1 in
        qt | windows | web) front_ends+=("$1") ;;
        *)
            echo "usage: bash scripts/test.sh [qt] [windows] [web]" >&2
            exit 2
            ;;
    esac
    shift
done
every_front_end=$((${#front_ends[@]} == 0))
((${#front_ends[@]})) || front_ends=(qt windows web)
named() { [[ " ${front_ends[*]} " == *" $1 "* ]]; }
joined() {
    local names=$1
    shift
    for name in "$@"; do names+=", $name"; done
    echo "$names"
}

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
build_plain_qt() { build_qt "$build"; }
build_sanitized_qt() { build_qt "$sanitized" -DTSIFRYANKA_SANITIZE=ON; }
build_windows() { BUILD_TESTING=ON bash "$scripts/build-windows.sh"; }
build_web() { BUILD_TESTING=ON bash "$scripts/build-web.sh"; }

# The builds, the longest first, and two lanes that take them in turn, each
# with half the cores: a lane that ends a build takes the next one that no
# lane has taken (mkdir claims it, or fails where the other lane has), so
# that neither lane waits while builds are left. Two lanes keep both cores
# busy while a build compiles its longest file or links; four builds at
# once, each with every core, took a third more processor time. On a fresh
# machine the page's build begins by installing the three browsers, and
# comes second.
build_table=(
    # front end, name, function, folder
    qt "Qt with sanitizers" build_sanitized_qt "$sanitized"
    web page build_web "$root/build-web"
    qt Qt build_plain_qt "$build"
    windows Windows build_windows "$root/build-windows"
)
builds=() build_names=() folders=()
for ((i = 0; i < ${#build_table[@]}; i += 4)); do
    if named "${build_table[i]}"; then
        build_names+=("${build_table[i + 1]}") builds+=("${build_table[i + 2]}") folders+=("${build_table[i + 3]}")
    fi
done
declare -A shown_name=([qt]=Qt [windows]=Windows [web]=page)
tested=()
for front_end in "${front_ends[@]}"; do tested+=("${shown_name[$front_end]}"); done
logs="$root/build-logs"
taken="$logs/taken"
rm -rf "$taken"
mkdir -p "$taken"
# Takes builds until none is left, as the lane named.
take_builds() {
    local lane=$1 i start cpu_start self=$BASHPID
    for i in "${!builds[@]}"; do
        [[ ! -e $taken/failed ]] || return 1
        mkdir "$taken/$i" 2>/dev/null || continue
        echo "=== building ${build_names[i]}"
        start=$SECONDS cpu_start=$(children_cpu_seconds "$self")
        if ! "${builds[i]}"; then
            touch "$taken/failed"
            return 1
        fi
        # A line under its lane's in the table.
        phase_line "  ${build_names[i]} ($lane)" $((SECONDS - start)) \
            $(($(children_cpu_seconds "$self") - cpu_start)) >"$taken/$i.time"
    done
}
first_lane() { take_builds "lane 1"; }
second_lane() { take_builds "lane 2"; }
lanes=("building: lane 1" first_lane)
((${#builds[@]} < 2)) || lanes+=("building: lane 2" second_lane)
jobs=$CMAKE_BUILD_PARALLEL_LEVEL
lane_count=$((${#lanes[@]} / 2))
CMAKE_BUILD_PARALLEL_LEVEL=$(((jobs + lane_count - 1) / lane_count)) \
    phases_at_once "$logs" "${lanes[@]}"
for i in "${!builds[@]}"; do
    phase_lines+=("$(<"$taken/$i.time")")
done

# One run over the build folders: CTest reads a folder's tests from its
# CTestTestfile.cmake, which may name other folders to read.
every="$root/build-every"
mkdir -p "$every"
printf 'subdirs("%s")\n' "${folders[@]}" >"$every/CTestTestfile.cmake"
export QT_QPA_PLATFORM=offscreen
# Read only by the sanitized programs.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export TSIFRYANKA_QT_BUILD="$build" TSIFRYANKA_WINDOWS_BUILD="$root/build-windows" TSIFRYANKA_WEB_BUILD="$root/build-web"
testing="testing: every front end" selection=()
if ((!every_front_end)); then
    testing="testing: $(joined "${tested[@]}")"
    selection=(--label-exclude every_front_end)
fi
# Two tests more than the cores: the longest wait on Wine, Orca or a
# browser much of their time.
phase "$testing" ctest --test-dir "$every" --output-on-failure --parallel $((jobs + 2)) "${selection[@]}"

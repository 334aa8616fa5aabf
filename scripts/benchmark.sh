#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the game against the least a Qt Widgets program can show, and
# against the least it can show with text in it (all built here with the same
# CMake, in Release): time from launch until the window is on screen, memory
# held once shown, processor time used while idle. Runs take turns, in a real
# X server (Xvfb). Then runs the benchmarks of the rules and of a guess judged
# through the window.
# Usage: scripts/benchmark.sh [runs of each, default 15; 60 to judge a change
# of a few per cent, as one launch differs from the next by up to ±25 ms]
set -euo pipefail
runs=${1:-15}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

if [[ -z ${INSIDE_XVFB:-} ]]; then
    source "$root/scripts/packages.sh"
    install_missing "${play_packages[@]}" xvfb libbenchmark-dev
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTSIFRYANKA_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" >/dev/null
    INSIDE_XVFB=1 exec "$root/tests/with_x_server.sh" "$0" "$@"
fi
unset QT_QPA_PLATFORM

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
kilobytes() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/$3"; }

# One run: launch, wait until the window's first frame is handed to the X
# server (the preloaded probe notes the moment; the program is asked for
# nothing, so none pays for being measured), let it settle, read memory, then
# count processor ticks over three idle seconds.
measure() {
    local program=$1 start pid
    : >"$painted"
    start=$EPOCHREALTIME
    LD_PRELOAD="$build/bench/libfirst_frame_probe.so" FIRST_FRAME_FILE="$painted" "$program" 2>/dev/null &
    pid=$!
    until [[ -s $painted ]]; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing a window" >&2; exit 1; }
        sleep 0.001
    done
    local shown
    shown=$(<"$painted")
    sleep 1
    local rss pss before after
    rss=$(kilobytes "$pid" VmRSS status)
    pss=$(kilobytes "$pid" Pss smaps_rollup)
    before=$(ticks "$pid")
    sleep 3
    after=$(ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (${shown/./} - ${start/./}) )) $rss $pss $(( after - before ))"
}

results=$(mktemp)
painted=$(mktemp)
for ((i = 0; i < runs; i++)); do
    # Turn the order round, so that none always meets warm caches.
    case $((i % 3)) in
        0) order=(minimal text game) ;;
        1) order=(game minimal text) ;;
        *) order=(text game minimal) ;;
    esac
    for name in "${order[@]}"; do
        case $name in
            game) program="$build/Tsifryanka" ;;
            minimal) program="$build/bench/minimal_window" ;;
            text) program="$build/bench/minimal_label_window" ;;
        esac
        echo "$name $(measure "$program")" >>"$results"
    done
done

python3 - "$results" "$runs" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def median(name, index, unit):
    return statistics.median(float(r[index]) for r in rows if r[0] == name) / unit
print(f"start-up, medians of {sys.argv[2]} runs each; the game against a minimal window")
print("with one label (the target: text loads the fonts) and against a bare one:")
print(f"{'':26}{'game':>9}{'w/ text':>9}{'ratio':>7}{'target':>8}{'minimal':>9}{'ratio':>7}")
for label, index, unit, target in [("time to window, ms", 1, 1000, 1.10),
                                   ("resident memory, MB", 2, 1024, 1.10),
                                   ("proportional memory, MB", 3, 1024, None)]:
    game, minimal, text = (median(n, index, unit) for n in ("game", "minimal", "text"))
    verdict = "" if target is None else ("met" if game / text <= target else "missed")
    shown = "" if target is None else "<=" + format(target, ".2f")
    print(f"{label:26}{game:9.1f}{text:9.1f}{game / text:7.2f}{shown:>8}"
          f"{minimal:9.1f}{game / minimal:7.2f}  {verdict}")
idle = {n: max(float(r[4]) for r in rows if r[0] == n) for n in ("game", "minimal", "text")}
print(f"{'idle CPU ticks in 3 s, max':26}{idle['game']:9.0f}{idle['text']:9.0f}{'':7}{'0':>8}"
      f"{idle['minimal']:9.0f}{'':7}  {'met' if idle['game'] == 0 else 'missed'}")
PY
rm -f "$results" "$painted"

echo
QT_QPA_PLATFORM=offscreen "$build/bench/rules_benchmark" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/window_benchmark" 2>/dev/null

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the integer conversion and a judged guess for a bounded time
# (seconds, 60 by default) with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any finding, which it keeps
# in build-fuzz/findings/.
set -euo pipefail
seconds=${1:-60}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

source "$root/scripts/packages.sh"
install_missing clang libclang-rt-14-dev cmake ninja-build

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$build/corpus" "$build/findings"
"$build/game_fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/" "$build/corpus" "$root/fuzz/corpus" 2>&1 | tee "$build/last-run.log" \
    | grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==|SUMMARY|.*ERROR)' || true
findings=$(find "$build/findings" -type f | wc -l)
echo "fuzz: $seconds s, findings: $findings"
[[ $findings -eq 0 ]]

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page and measures its start-up in headless Chromium against the
# same markup without script (bench/web/page_startup.py), with the CPU as it
# is and slowed 6 times, then where the game's extra time goes
# (bench/web/page_trace.py), then the first paint and the ready mark in
# Chromium, Firefox and WebKitGTK alike, against the same static copy, through
# WebDriver alone (bench/web/engine_startup.py, in an X server of its own for
# WebKitGTK's window). Figures are only worth keeping from a quiet
# machine: after the build it waits up to three minutes for the load to fall
# below 1, and the benchmark warns when it was above.
# Usage: scripts/benchmark-web.sh [loads of each page at each CPU speed, default 30]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
install_missing chromium chromium-driver python3-selenium python3-trio-websocket \
    firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xdotool
# Built as the folder was configured, so that its tests stay configured.
testing="$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$root/build-web/CMakeCache.txt" 2>/dev/null || true)"
BUILD_TESTING="${testing:-OFF}" bash "$root/scripts/build-web.sh" >/dev/null

one_minute_load() { cut -d' ' -f1 /proc/loadavg; }
for _ in $(seq 18); do
    awk -v load="$(one_minute_load)" 'BEGIN { exit !(load < 1) }' && break
    echo "waiting for the machine's load ($(one_minute_load)) to fall below 1..."
    sleep 10
done

page="$root/build-web/Tsifryanka.html"
# Debian's Python, which has Debian's Selenium.
/usr/bin/python3 "$root/bench/web/page_startup.py" "$page" "${1:-30}"
for slowdown in 1 6; do
    /usr/bin/python3 "$root/bench/web/page_trace.py" "$page" 20 "$slowdown"
done
"$root/tests/with_x_server.sh" /usr/bin/python3 "$root/bench/web/engine_startup.py" "$page" "${1:-30}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page and measures its start-up in headless Chromium against the
# same markup without script (bench/web/page_startup.py).
# Usage: scripts/benchmark-web.sh [runs of each, default 30]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
install_missing chromium chromium-driver python3-selenium
bash "$root/scripts/build-web.sh" >/dev/null
# Debian's Python, which has Debian's Selenium.
/usr/bin/python3 "$root/bench/web/page_startup.py" "$root/build-web/Tsifryanka.html" "${1:-30}"

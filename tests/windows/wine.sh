#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, in the given prefix (made on first use),
# without Wine's own chatter and without offering to install Mono or Gecko.
# Afterwards the prefix's Wine server is stopped with whatever it still runs,
# so the next program starts a server of its own, on its own display.
# Usage: wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1
shift
# A program that crashes ends at once, without waiting in the debugger.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# The 64-bit loader, so that a missing 32-bit Wine does not warn each time.
wine=$(command -v wine64 || true)
[[ -n $wine ]] || { [[ -x /usr/lib/wine/wine64 ]] && wine=/usr/lib/wine/wine64; } || wine=wine
wineserver -k 2>/dev/null || true  # one left over from a run cut short
wineserver -w 2>/dev/null || true
status=0
"$wine" "$@" || status=$?
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit "$status"

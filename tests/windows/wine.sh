#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, in the given prefix (made on first use),
# without Wine's own chatter and without offering to install Mono or Gecko.
# Afterwards the prefix's Wine server is left to end by itself, so the next
# program starts a server of its own, on its own display.
#
# The server is not killed when the program ends: Wine's services (the
# device and plug-and-play services, rpcss and others) are often still
# starting then, and a process that is starting when its server is killed
# waits for the server's answer for ever. It holds the test's output open,
# so the test never ends. Once the last program has ended the server ends
# the services and then itself; a process of the prefix that outlives it,
# or a server that does not end, is named here and ended, and the run fails.
# Usage: wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1
shift
# A program that crashes ends at once, without waiting in the debugger.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# The 64-bit loader, so that a missing 32-bit Wine does not warn each time.
wine=$(command -v wine64 || true)
[[ -n $wine ]] || { [[ -x /usr/lib/wine/wine64 ]] && wine=/usr/lib/wine/wine64; } || wine=wine
# How long the server may take to end its services and itself.
ending_time=60

# This script and those that started it, which may have the prefix set too.
callers=" $$ "
caller=$PPID
while [[ $caller -gt 1 ]]; do
    callers+="$caller "
    caller=$(awk '/^PPid:/ { print $2 }' "/proc/$caller/status" 2>/dev/null) || break
done

# The processes of this prefix, its server's or not: "PID NAME" a line.
prefix_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $callers != *" $pid "* && $pid != "$BASHPID" ]] || continue
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null || continue
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# Ends the prefix's server and what it still runs, and then whatever of
# the prefix the server did not know of.
kill_session() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    local pid rest
    while read -r pid rest; do
        kill -KILL "$pid" 2>/dev/null || true
    done < <(prefix_processes)
}

# One left over from a run cut short.
kill_session

status=0
"$wine" "$@" || status=$?

if ! timeout "$ending_time" wineserver -w 2>/dev/null; then
    left=$(prefix_processes)
    echo "wine.sh: the Wine server of $WINEPREFIX did not end within $ending_time s of the program; still running:" >&2
    sed 's/^/  /' <<<"$left" >&2
    kill_session
    status=1
fi
left=$(prefix_processes)
if [[ -n $left ]]; then
    echo "wine.sh: processes of $WINEPREFIX outlived its Wine server:" >&2
    sed 's/^/  /' <<<"$left" >&2
    kill_session
    status=1
fi
exit "$status"

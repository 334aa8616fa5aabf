#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with an X server of its own (Xvfb), once the server accepts
# connections. Screen size from XVFB_SCREEN (default 1024x768x24).
#
# The server never resets: by default an X server starts over whenever its
# last client leaves, and a program connecting in that moment "could not
# connect to display" (a short-lived client such as xdotool, or the
# accessibility bus launcher, is often the last one to leave).
#
# A display number is reserved here first (mkdir is atomic), so that tests
# starting side by side never start two servers on one number.
set -euo pipefail

reservations=/tmp/.tsifryanka-displays
mkdir -p "$reservations"
report=$(mktemp -u)
mkfifo "$report"
log=$(mktemp)
server= reserved=
release() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true  # its lock and socket are gone once it has ended
    fi
    [[ -z $reserved ]] || rm -rf "$reservations/$reserved"
    server= reserved=
}
trap 'release; rm -f "$report" "$log"' EXIT

# Takes the number unless a live process holds it.
reserve() {
    local place=$reservations/$1
    if ! mkdir "$place" 2>/dev/null; then
        local owner
        owner=$(cat "$place/owner" 2>/dev/null) || return 1
        kill -0 "$owner" 2>/dev/null && return 1
        rm -rf "$place"  # left by a run that was killed
        mkdir "$place" 2>/dev/null || return 1
    fi
    echo $$ >"$place/owner"
    reserved=$1
}

for attempt in $(seq 0 99); do
    number=$((100 + ($$ + attempt * 127) % 900))
    reserve "$number" || continue
    if [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; then
        release
        continue
    fi
    Xvfb ":$number" -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$report" 2>"$log" &
    server=$!
    # The server writes its number once it is ready.
    if read -r display <"$report"; then
        status=0
        DISPLAY=":$display" "$@" || status=$?
        # What the server said, where the command failed.
        [[ $status -eq 0 ]] || sed "s/^/Xvfb :$display: /" "$log" >&2
        exit "$status"
    fi
    release
done
echo "with_x_server: Xvfb did not start" >&2
exit 1

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built program in a real X server, plays a game from the keyboard
# as a player would, leaves through "Выход" and expects exit code 0.
# Runs itself again with an X server of its own.
set -euo pipefail
program=$1

if [[ -z ${INSIDE_XVFB:-} ]]; then
    INSIDE_XVFB=1 exec "$(dirname "$0")/../../with_x_server.sh" "$0" "$@"
fi
unset QT_QPA_PLATFORM

fail() { echo "end-to-end: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
window_named() {  # waits for a visible window with exactly this title
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
answer_box() {  # the box has the application's title; Enter presses its OK
    local box
    box=$(window_named Tsifryanka) || fail "no box appeared ($1)"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Tsifryanka$' >/dev/null || return 0
        sleep 0.1
    done
    fail "the box stayed open ($1)"
}

"$program" &
pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Цифрянка$' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $window ]] || fail "the window did not appear"
xdotool windowfocus --sync "$window"

xdotool key ctrl+Tab                 # the play tab: a new game begins
answer_box "new game"
xdotool windowfocus --sync "$window"
xdotool type --delay 20 zulbak       # the entry has the focus, its text selected
xdotool key Tab Tab space            # onto "Принять" and press it
answer_box "cheat word"
xdotool windowfocus --sync "$window"
xdotool key shift+Tab shift+Tab      # back to the entry
xdotool type --delay 20 abc
xdotool key Tab Tab space
answer_box "error box"
xdotool windowfocus --sync "$window"
xdotool key F10 Down Down Return     # the menu chosen, its list, its last item: "Выход"

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && exit 0
        fail "exit code $?"
    fi
    sleep 0.1
done
fail "the program did not end"

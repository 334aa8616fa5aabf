#!/usr/bin/env bash
# Runs a command with an X server of its own (Xvfb), once the server accepts
# connections. The display number comes from this script's process number
# rather than the lowest free one, so that a server never starts on a number
# another has only just let go of (its socket may still answer for a moment).
set -euo pipefail

report=$(mktemp -u)
mkfifo "$report"
server=
trap 'kill "$server" 2>/dev/null || true; rm -f "$report"' EXIT
for attempt in 0 1 2 3 4 5 6 7; do
    number=$((100 + ($$ + attempt * 127) % 900))
    [[ -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$report" 2>/dev/null &
    server=$!
    # The server writes its number once it is ready; if the number is taken
    # it ends, and reading finds nothing.
    if read -r display <"$report"; then
        DISPLAY=":$display" "$@"
        exit
    fi
    wait "$server" 2>/dev/null || true
done
echo "with_x_server: Xvfb did not start" >&2
exit 1

#!/usr/bin/env bash
# Runs a command with an X server of its own (Xvfb). The server picks a free
# display number itself and reports it once it accepts connections, so that
# any number of these can start side by side.
set -euo pipefail

report=$(mktemp -u)
mkfifo "$report"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$report" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$report"' EXIT
read -r display <"$report" || { echo "with_x_server: Xvfb did not start" >&2; exit 1; }

DISPLAY=":$display" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a screen reader would meet it: in a real X server (Xvfb),
# with a session bus and the accessibility bus, and Qt's bridge to it on.
set -euo pipefail

if [[ -z ${INSIDE_XVFB:-} ]]; then
    INSIDE_XVFB=1 exec "$(dirname "$0")/with_x_server.sh" dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$@"

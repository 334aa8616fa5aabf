#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the Windows build's window at random against the model, in an X
# server of its own and the build's Wine prefix.
# Usage: random_play.sh BUILD_DIR [random_play.py options]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build=$1
shift
exec "$here/../../with_x_server.sh" /usr/bin/python3 "$here/random_play.py" \
    "$build/tests/windows/play_server.exe" "$build/Tsifryanka.exe" "$@" --wine "$here/../wine.sh" "$build/wine-prefix"

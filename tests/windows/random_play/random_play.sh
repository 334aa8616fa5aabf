#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the Windows build's window at random against the model, in an X
# server of its own and the build's Wine prefix.
# Usage: random_play.sh BUILD_DIR [random_play.py options]
# A build folder or a Wine prefix that is not there is a setup error (exit
# status 2), as random_play.py reports one, not a finding.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
setup_error() {
    echo "Windows window: setup error, nothing played: $*" >&2
    exit 2
}
[[ $# -ge 1 ]] || setup_error "usage: random_play.sh BUILD_DIR [random_play.py options]"
# Wine takes only an absolute prefix.
build=$(cd "$1" 2>/dev/null && pwd) || setup_error "no build folder $1"
shift
[[ -d $build/wine-prefix ]] ||
    setup_error "no Wine prefix in $build: make it first with ctest --test-dir $build -R '^wine_prefix\$'"
exec "$here/../../with_x_server.sh" /usr/bin/python3 "$here/random_play.py" \
    "$build/tests/windows/play_server.exe" "$build/Tsifryanka.exe" "$@" --wine "$here/../wine.sh" "$build/wine-prefix"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the game, without its tests, into build-play/.
# Sourced by play.sh once it has installed what it needs. The tests have
# folders of their own (scripts/test.sh): a build for playing never leaves
# old test programs in a folder whose tests are then run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-play"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"

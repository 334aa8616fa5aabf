#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the game into build/, with or without its tests
# (BUILD_TESTING, ON unless the caller says otherwise). Sourced by play.sh
# once it has installed what it needs.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="${BUILD_TESTING:-ON}" >/dev/null
cmake --build "$build"

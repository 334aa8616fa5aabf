#!/usr/bin/env bash
# Installs what the build and the tests need and is not there yet, then
# configures and builds into build/. Sourced by play.sh and test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

source "$root/scripts/packages.sh"
install_missing "${project_packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

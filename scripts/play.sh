#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and playing need and is missing, builds, and starts
# the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_missing "${play_packages[@]}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/Tsifryanka"

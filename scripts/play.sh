#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/app/Tsifryanka"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one game by ear with Debian's Orca: run.sh FRONT_END PROGRAM [ARGUMENT...]
# (see game_by_ear.py). The game runs in an X server of its own with a window
# manager, a session bus and the accessibility bus, in the Russian locale.
# Orca will not start beside another Orca of the same user, so every run
# waits for the lock /tmp/orca.lock: take it too when running Orca by hand.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

"$here/ensure_locale.sh"
# Set for the programs started, through env: this shell's C library looked
# for the locale archive as the shell started, and where that was before the
# archive was first generated, it would not look again, and warn.
exec env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru \
    flock /tmp/orca.lock "$here/../with_accessibility_bus.sh" /usr/bin/python3 "$here/game_by_ear.py" "$@"

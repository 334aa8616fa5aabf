#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one game by ear with Debian's Orca: run.sh FRONT_END PROGRAM [ARGUMENT...]
# (see game_by_ear.py). The game runs in an X server of its own with a window
# manager, a session bus and the accessibility bus, in the Russian locale.
# Orca will not start beside another Orca of the same user, so every run
# waits for the lock /tmp/orca.lock: take it too when running Orca by hand.
# The game's time limit starts once the lock is taken: another run's Orca,
# from this test command or another, does not count against it, and the
# wait is told with its length.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lock=/tmp/orca.lock
lock_seconds=900   # CTest's TIMEOUT covers this and the game's
game_seconds=240

"$here/ensure_locale.sh"
# Set for the programs started, through env: this shell's C library looked
# for the locale archive as the shell started, and where that was before the
# archive was first generated, it would not look again, and warn.
russian=(env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru)

# Held on a descriptor that the game's processes inherit, as flock(1) holds
# it, until the last of them ends.
touch "$lock" 2>/dev/null || true
exec 9<"$lock"
if ! flock --nonblock 9; then
    echo "run.sh: another Orca run holds $lock: waiting for it, at most $lock_seconds s" >&2
    waiting_since=$SECONDS
    flock --timeout "$lock_seconds" 9 || {
        echo "run.sh: $lock still held after $lock_seconds s: no game played" >&2
        exit 1
    }
    echo "run.sh: waited $((SECONDS - waiting_since)) s for $lock; the game's $game_seconds s start now" >&2
fi

# At the limit, an interrupt, as Ctrl+C would: the game's Python then ends
# the Orca it started (in a session of its own, out of the signal's reach).
status=0
timeout --signal=INT --kill-after=15 "$game_seconds" \
    "${russian[@]}" "$here/../with_accessibility_bus.sh" /usr/bin/python3 "$here/game_by_ear.py" "$@" || status=$?
((status != 124)) || echo "run.sh: the game took longer than $game_seconds s" >&2
exit "$status"

# SPDX-License-Identifier: MIT
"""How the Python random players run, whatever they play: the bookkeeping of
actions and sequences, the wait for the window to show what the model
expects, a round of sequences under Hypothesis, and a campaign of rounds
ending in its figures."""

import os
import random
import sys
import time

from hypothesis import HealthCheck, Phase, seed, settings
from hypothesis.stateful import run_state_machine_as_test

import player_model as m

SETTLE_SECONDS = 5.0  # a difference counts once it has lasted this long
TRACE = bool(os.environ.get("RANDOM_PLAY_TRACE"))

tally = {"actions": 0, "sequences": 0}
steps_taken = []


def begin_sequence():
    tally["sequences"] += 1
    steps_taken.clear()


def note_action(what):
    tally["actions"] += 1
    steps_taken.append(what[:40])
    if TRACE:
        print(f"{time.monotonic():.1f}", what[:60], file=sys.stderr, flush=True)


def expect(w, observe, expected_from, shown_by):
    """Waits until what observe() reads equals what the model expects."""
    started = time.monotonic()
    while True:
        seen = m.comparable(observe(), w)
        m.learn_secret(w, seen)
        expected = expected_from(w)
        if seen == expected:
            return
        if time.monotonic() - started > SETTLE_SECONDS:
            break
        time.sleep(0.02)
    differences = m.differences(expected, seen)
    if TRACE:
        print("differs after:", steps_taken, "\n" + differences, file=sys.stderr)
    raise AssertionError(f"{shown_by} differs from the model:\n" + differences)


def add_options(parser):
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sequences", type=int, default=5)
    parser.add_argument("--max-actions", type=int, default=30)
    parser.add_argument("--seconds", type=float, default=0)


def play_round(machine, round_seed, options, replay, hung):
    """One round of sequences; False, with the shrunk failures printed, if any failed."""
    seeded = seed(round_seed)(type(machine.__name__, (machine,), {}))
    try:
        run_state_machine_as_test(seeded, settings=settings(
            max_examples=options.sequences, stateful_step_count=options.max_actions, deadline=None,
            database=None, suppress_health_check=list(HealthCheck), phases=[Phase.generate, Phase.shrink],
            print_blob=True))
        return True
    except hung:
        raise
    except Exception as failure:
        print(f"\nFINDING in the round with seed {round_seed}:", file=sys.stderr)
        # Each distinct failure with its shrunk sequence, as Python that replays it.
        for each in getattr(failure, "exceptions", [failure]):
            print(each, *getattr(each, "__notes__", []), sep="\n", file=sys.stderr)
        print(f"Replay: random_play.py {replay} --seed {round_seed} --sequences {options.sequences} "
              f"--max-actions {options.max_actions}", file=sys.stderr)
        return False


SETUP_ERROR = 2  # the exit status when nothing could be played


def setup_error(name, reason):
    """What a driver returns when it cannot start what it plays (a wrong
    path, no Wine prefix, no browser): a fault of the run, not a finding
    about the window, and said as such, in the line of the figures."""
    print(f"{name}: setup error, nothing played: {reason}", flush=True)
    return SETUP_ERROR


def run(name, machine, options, replay, hung=()):
    """Plays one round with the given seed or, with --seconds, rounds with
    fresh seeds until the time is up; prints the figures and returns the exit
    status. A window that hangs (an exception in `hung`) ends the campaign."""
    started = time.monotonic()
    rounds = findings = 0
    round_seed = options.seed
    try:
        while True:
            if options.seconds:
                round_seed = random.randrange(10 ** 9)
            rounds += 1
            if not play_round(machine, round_seed, options, replay, hung):
                findings += 1
            if not options.seconds or time.monotonic() - started >= options.seconds:
                break
    except hung as stopped:
        findings += 1
        print(f"FINDING: the window hung ({stopped}); replay with --seed {round_seed}", file=sys.stderr)
    elapsed = time.monotonic() - started
    print(f"{name}: {tally['actions']} actions in {tally['sequences']} sequences ({rounds} rounds) in "
          f"{elapsed:.0f} s, {tally['actions'] / elapsed:.1f} actions a second; {findings} finding"
          + ("" if findings == 1 else "s"))
    return 0 if findings == 0 else 1

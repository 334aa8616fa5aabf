# SPDX-License-Identifier: MIT
"""What a player types or pastes into the entry, drawn by Hypothesis: shared
by the random players of every front end that has the Python model."""

from hypothesis import strategies as st

import player_model as m


def texts(w, long_texts):
    """What a player types or pastes, knowing the level and, by cheating, the
    secret. The secret differs from run to run (the game draws it from its
    clock), so what is drawn here only names the secret; resolve() puts it in."""
    low, high, _, _ = m.LEVELS[w.level]
    numbers = st.integers(low, high).map(str)
    digit_strings = st.text("0123456789", min_size=1, max_size=11)
    choices = [
        numbers, numbers, numbers,
        st.sampled_from([str(low), str(high), str(low - 1), str(high + 1), "0"]),
        st.tuples(st.just("secret"), st.randoms(use_true_random=False)),
        st.just(("secret", None)),
        digit_strings,
        st.tuples(st.integers(1, 8), st.sampled_from("0123456789")).map(lambda p: p[1] * p[0]),
        st.tuples(st.sampled_from(["", "", "-", "+"]), st.sampled_from(["$", "0x", "0X", "x", "X"]),
                  st.integers(0, 2 ** 32 - 1), st.booleans())
          .map(lambda p: p[0] + p[1] + (format(p[2], "X") if p[3] else format(p[2], "x"))),
        st.tuples(st.sampled_from(["+", "-", "+-", "--", "+ "]), numbers).map("".join),
        st.tuples(st.integers(0, 2), numbers, st.integers(0, 1)).map(lambda p: " " * p[0] + p[1] + " " * p[2]),
        st.sampled_from(["", " ", "abc", "абв", "12a", "1 2", "+", "-", "$", "0x", "x", "1e3", "1.5", "Zulbak",
                         "zulbak ", " zulbak", "<b>1</b>", "%s", "ё", "Цифрянка", "2147483647", "2147483648",
                         "-2147483648", "$7FFFFFFF", "$80000000", "$FFFFFFFF", "$100000000", "-0",
                         "00000000000000000000", m.CHEAT_WORD]),
        st.text(st.characters(min_codepoint=32, max_codepoint=126), max_size=12),
    ]
    if long_texts:
        choices.append(st.tuples(st.integers(0, 2), numbers).map(
            lambda p: [("0" * (10000 - len(p[1]))) + p[1], (" " * (10000 - len(p[1]))) + p[1], "7" * 10000][p[0]]))
    return st.one_of(choices)


def resolve(w, drawn):
    """The secret, or its digits shuffled, where the drawn text names it."""
    if isinstance(drawn, str):
        return drawn
    digits = list(str(w.secret if w.secret is not None else m.LEVELS[w.level][0]))
    if drawn[1] is not None:
        drawn[1].shuffle(digits)
    return "".join(digits)


def guesses(w):
    """A run of guesses in one game: numbers the level allows, now and then
    the secret itself (named, for resolve() to put in)."""
    low, high, _, _ = m.LEVELS[w.level]
    one = st.one_of(st.integers(low, high).filter(m.digits_differ).map(str), st.just(("secret", None)))
    return st.lists(one, min_size=2, max_size=8)

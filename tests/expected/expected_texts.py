# SPDX-License-Identifier: MIT
"""What the game says about a guess, built from the facts a test knows: the
one place the Python tests spell out these texts. Written from the rules, not
taken from the program's own texts, so that a test (and the random play's
model above all) checks what the program shows instead of repeating it. The
core's tests pin the program's texts to the rules' examples; a change of a
text changes it here once, for every Python test."""


def answer(alike, placed):
    """The answer to a judged guess: digits alike, and of those, in their place."""
    return f"Количество одинаковых чисел в вопросе и загаданом числе {alike}, из них {placed} стоят на правильных местах"


OPENING_ANSWER = answer(0, 0)


def history_line(attempt, guess, placed, misplaced):
    """The history's line for the attempt-th judged guess of a game."""
    return f"{attempt}) {guess} - Б:{placed} и К:{misplaced}"


WON = "Вы выйграли!"


def congratulations(attempts, line_break="\r"):
    """The answer to the winning guess, after attempts judged guesses. It
    breaks its line with a '\\r', which a front end may show as another line
    break."""
    return f"Поздравляем Вас с победой!{line_break}Вы отгдали число с {attempts} попыток"

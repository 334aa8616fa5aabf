# SPDX-License-Identifier: MIT
"""What a player can see of the window, and how each of the player's actions
changes it: written from what the game promises, not by asking the game.
The secret is known as a player who cheats knows it: from the box the cheat
word opens. Until then it is None, and no guess that needs it is judged."""

import os
import sys
from dataclasses import dataclass, field, replace
from typing import Optional

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expected"))
import expected_texts  # noqa: E402

FIRST_HINT = "Введите первый вопрос!"
HINT = "Подсказка:"
NEW_GAME = "Новая игра началась!"
OUT_OF_RANGE = "Вы ввели число, которое компьютер не мог загадать по правилам!"
CHEAT_WORD = "zulbak"

# Level k: lowest and highest number, the range text and its left edge.
LEVELS = {
    1: (10, 99, "от 10 до 99", 98),
    2: (100, 999, "от 100 до 999", 94),
    3: (1000, 9999, "от 1000 до 9999", 88),
    4: (10000, 99999, "от 10000 до 99999", 84),
    5: (100000, 999999, "от 100000 до 999999", 80),
    6: (1000000, 9999999, "от 1000000 до 9999999", 72),
}

TAB_STRIP, ENTRY, HISTORY, BUTTON, CHECKED_LEVEL = "tab strip", "entry", "history", "button", "checked level"


def digits_differ(number):
    text = str(number)
    return len(set(text)) == len(text)


def convert(entry):
    """The entry as a signed 32-bit integer, or None when it is no integer."""
    text = entry.lstrip(" ")
    negative = False
    if text[:1] in ("+", "-"):
        negative = text[0] == "-"
        text = text[1:]
    hexadecimal = False
    if text[:1] in ("$", "x", "X"):
        hexadecimal, text = True, text[1:]
    elif text[:2] in ("0x", "0X"):
        hexadecimal, text = True, text[2:]
    allowed = "0123456789abcdefABCDEF" if hexadecimal else "0123456789"
    if not text or any(c not in allowed for c in text):
        return None
    # Leading zeros count for nothing; without them, more than ten digits are
    # beyond 32 bits (and a long text beyond what Python converts at once).
    significant = text.lstrip("0") or "0"
    if not hexadecimal and len(significant) > 10:
        return None
    value = int(significant, 16 if hexadecimal else 10)
    if hexadecimal:
        if len(text.lstrip("0")) > 8:
            return None
        pattern = value - (1 << 32) if value >= 1 << 31 else value
        value = -pattern if negative else pattern
        return (value + (1 << 31)) % (1 << 32) - (1 << 31)
    value = -value if negative else value
    return value if -(1 << 31) <= value < (1 << 31) else None


@dataclass
class Box:
    kind: str                    # "message" or "error"
    text: Optional[str]          # None: the secret's digits, not yet known
    focus_after: str
    selected_after: bool
    starts_game: bool = False


@dataclass
class Window:
    tab: int = 1
    level: int = 2
    accept_enabled: bool = False
    history: list = field(default_factory=list)
    hint: str = FIRST_HINT
    hint_left: int = 40
    answer: str = expected_texts.OPENING_ANSWER
    answer_left: int = 16
    entry: str = "0"
    focus: str = TAB_STRIP
    entry_selected: bool = False
    box: Optional[Box] = None
    game_runs: bool = False
    secret: Optional[int] = None
    attempts: int = 0

    # What judging the entry now would need: the secret, unless the entry is
    # the cheat word, no integer or out of range.
    def judgement_known(self):
        if self.entry == CHEAT_WORD or self.secret is not None:
            return True
        number = convert(self.entry)
        low, high, _, _ = LEVELS[self.level]
        return number is None or not low <= number <= high

    def move_focus(self, to, by_keyboard):
        self.entry_selected = to == ENTRY and (by_keyboard or (self.focus == ENTRY and self.entry_selected))
        self.focus = to

    def tab_stops(self):
        if self.tab == 1:
            return [TAB_STRIP, CHECKED_LEVEL]
        return [TAB_STRIP, ENTRY, HISTORY] + ([BUTTON] if self.accept_enabled else [])

    def show_box(self, kind, text):
        self.box = Box(kind, text, self.focus, self.entry_selected)

    def type_entry(self, text):
        self.move_focus(ENTRY, False)
        self.entry, self.entry_selected = text, False

    def type_over_selection(self, text):
        self.entry, self.entry_selected = text, False

    def click_accept(self):
        self.move_focus(BUTTON, False)
        self.judge()

    def judge(self):
        self.hint, self.hint_left = HINT, 70
        if self.entry == CHEAT_WORD:
            self.show_box("message", None if self.secret is None else str(self.secret))
            return
        number = convert(self.entry)
        if number is None:
            self.show_box("error", shown_in_box(f"'{self.entry}' is not a valid integer value") + ".")
            return
        low, high, _, _ = LEVELS[self.level]
        if not low <= number <= high:
            self.show_box("message", OUT_OF_RANGE)
            return
        if number == self.secret:
            self.hint, self.hint_left = expected_texts.WON, 65
            self.answer, self.answer_left = expected_texts.congratulations(self.attempts), 26
            return
        guess, digits = str(number), str(self.secret)
        placed = sum(1 for i, d in enumerate(guess) if digits.find(d) == i)
        misplaced = sum(1 for i, d in enumerate(guess) if digits.find(d) not in (-1, i))
        self.answer = expected_texts.answer(placed + misplaced, placed)
        self.attempts += 1
        self.history.append(expected_texts.history_line(self.attempts, guess, placed, misplaced))

    def start_new_game(self, focus_after, selected_after):
        self.history = []
        if self.tab != 0:
            self.accept_enabled = True
            return
        self.box = Box("message", NEW_GAME, focus_after, selected_after, starts_game=True)

    def new_game(self):
        self.start_new_game(self.focus, self.entry_selected)

    def select_tab(self, index, focus_after, selected_after):
        self.tab = index
        if index == 0:
            self.start_new_game(focus_after, selected_after)
        else:
            self.move_focus(focus_after, selected_after)

    def click_tab(self, index):
        self.move_focus(TAB_STRIP, False)
        if index != self.tab:
            self.select_tab(index, TAB_STRIP, False)

    def switch_tab_by_keyboard(self):
        if self.tab == 1:
            self.move_focus(TAB_STRIP, False)
            self.select_tab(0, ENTRY, True)
        else:
            self.select_tab(1, CHECKED_LEVEL, False)

    def arrow_on_tab_strip(self, step):
        if 0 <= self.tab + step <= 1:
            self.select_tab(self.tab + step, TAB_STRIP, False)

    def tab_key(self, step):
        stops = self.tab_stops()
        at = stops.index(self.focus) if self.focus in stops else 0
        self.move_focus(stops[(at + step) % len(stops)], True)

    def click_level(self, k):
        self.move_focus(CHECKED_LEVEL, False)
        self.level = k

    def arrow_on_level(self, step):
        self.level = (self.level - 1 + step) % 6 + 1

    def close_box(self):
        closed, self.box = self.box, None
        if closed.starts_game:
            self.game_runs, self.secret, self.attempts, self.accept_enabled = True, None, 0, True
        self.focus, self.entry_selected = closed.focus_after, closed.selected_after

    def copy(self):
        return replace(self, history=list(self.history), box=None if self.box is None else replace(self.box))


def learn_secret(w, seen):
    """A cheat box shows the secret: its digits differ, and it lies in the level's draw."""
    if w.box is None or w.box.text is not None or not seen["box"].startswith("message: "):
        return
    digits = seen["box"][len("message: "):]
    low, high, _, _ = LEVELS[w.level]
    if digits.isdigit() and low <= int(digits) < high and digits_differ(int(digits)):
        w.secret = int(digits)
        w.box.text = digits


def shown_in_box(text):
    """A box shows a message of more than 2,000 characters by its two ends,
    so that laying it out does not keep the box from opening."""
    return text if len(text) <= 2000 else text[:1000] + "\u2026" + text[-1000:]


def entry_selection(w):
    """The entry's selection shows only while it has the focus, and no box stands before it."""
    if w.box is not None or w.focus != ENTRY:
        return "(not shown)"
    return "yes" if w.entry_selected and w.entry else "no"


def comparable(seen, w):
    """What is shown, with the entry's selection left out where it does not show."""
    if w.box is not None or w.focus != ENTRY:
        seen["entry_selected"] = "(not shown)"
    return seen


def abbreviated(text):
    return text if len(text) <= 120 else f"{text[:50]}…({len(text)} characters)…{text[-50:]}"


def differences(expected, seen):
    """One line for each observed field that is not what the model expects."""
    return "".join(f"  {name}: expected {abbreviated(expected[name])!r}, shown {abbreviated(seen.get(name, '?'))!r}\n"
                   for name in expected if seen.get(name) != expected[name])

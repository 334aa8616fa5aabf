#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the Windows window at random against the model: Hypothesis
generates sequences of the player's actions (rule-based state machine), a
play server under Wine takes each one as a player's mouse and keyboard would,
the window is compared with the model after each, and a failing sequence is
shrunk to a short one and printed with its seed.

    random_play.py SERVER.exe GAME.exe [--seed N] [--sequences N] [--max-actions N] [--seconds N]
                   [--wine WINE.sh PREFIX]

Run it inside an X server with Wine's prefix set (random_play.sh does both).
With --seconds it plays rounds with fresh seeds until the time is up."""

import argparse
import os
import subprocess
import sys
import time

from hypothesis import strategies as st
from hypothesis.stateful import RuleBasedStateMachine, initialize, precondition, rule

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "random_play"))
import campaign  # noqa: E402
import player_model as m  # noqa: E402
from player_texts import guesses, resolve, texts  # noqa: E402

PATIENCE_SECONDS = 60.0  # an answer slower than this is a hung window
DOUBLE_CLICK_SECONDS = 0.6  # beyond the system's 500 ms


# The driver's names of keys, as the X server names them.
X_KEYS = {"f2": "F2", "f10": "F10", "tab": "Tab", "shift+tab": "shift+Tab", "ctrl+tab": "ctrl+Tab",
          "ctrl+shift+tab": "ctrl+shift+Tab", "left": "Left", "right": "Right", "up": "Up", "down": "Down",
          "return": "Return", "space": "space", "escape": "Escape", "z": "z", "7": "7"}


class Hung(Exception):
    pass


class PlayServer:
    """The play server under Wine, one request and one answer a line."""

    def __init__(self, command):
        self.last_click = None
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        encoding="ascii", bufsize=1)

    def ask(self, *words):
        self.process.stdin.write(" ".join(words) + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise Hung("the play server ended")
        answer = answer.strip()
        if answer.startswith("failed "):
            raise Hung(bytes.fromhex(answer[7:]).decode("utf-8", "replace"))
        return answer

    def take(self, verb, argument=None):
        """Takes one of the player's actions: the mouse and the named keys
        through the X server, as a real pointer and keyboard, text typed
        into the window from within Wine."""
        if verb == "click":
            x, y = (int(c) for c in self.ask("point", argument).split())
            # Two clicks on one spot within the double-click time are a
            # double click, another action than the two the model plays.
            if self.last_click and abs(x - self.last_click[0]) <= 4 and abs(y - self.last_click[1]) <= 4:
                time.sleep(max(0.0, self.last_click[2] + DOUBLE_CLICK_SECONDS - time.monotonic()))
            self.x_input("mousemove", str(x), str(y), "click", "1")
            self.last_click = (x, y, time.monotonic())
        elif verb == "key":
            self.x_input("key", X_KEYS[argument])
        elif verb in ("type", "paste"):
            if verb == "paste":
                self.ask("clipboard", argument)
            self.take("click", "Edit1")
            self.x_input("key", "ctrl+a")
            if verb == "paste":
                self.x_input("key", "ctrl+v")
            elif argument:
                self.ask("type", argument)
            else:
                self.x_input("key", "Delete")
        elif verb == "typeover":
            self.ask("type", argument)
        else:
            self.ask(verb)

    def x_input(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, timeout=PATIENCE_SECONDS)
        self.ask("sync")

    def observe(self):
        fields = {}
        for item in self.ask("observe").split():
            name, _, value = item.partition("=")
            fields[name] = bytes.fromhex(value).decode("utf-8")
        return fields

    def close(self):
        try:
            self.ask("quit")
        except (Hung, OSError):
            pass
        self.process.wait(timeout=30)


server = None


def hexed(text):
    return text.encode("utf-8").hex()


def expected_from(w):
    _, _, range_text, range_left = m.LEVELS[w.level]
    box = "none"
    if w.box is not None:
        box = f"{w.box.kind}: " + ("(the secret)" if w.box.text is None else w.box.text)
    return {
        "tab": str(w.tab), "level": str(w.level), "range": range_text, "range_left": str(range_left),
        "accept_enabled": "yes" if w.accept_enabled else "no",
        "history": "".join(line + "\n" for line in w.history),
        "hint": w.hint, "hint_left": str(w.hint_left), "answer": w.answer, "answer_left": str(w.answer_left),
        "entry": w.entry, "entry_selected": m.entry_selection(w),
        "focus": "box" if w.box is not None else w.focus, "box": box,
        "window_enabled": "no" if w.box is not None else "yes",
    }


def expect(w):
    campaign.expect(w, server.observe, expected_from, "the window")


class WindowMachine(RuleBasedStateMachine):
    def __init__(self):
        super().__init__()
        campaign.begin_sequence()
        self.w = m.Window()
        self.wine_marked_tabs = {self.w.tab}
        server.ask("start")

    def act(self, *request):
        campaign.note_action(" ".join(request))
        server.take(*request)

    @initialize()
    def as_the_player_finds_it(self):
        expect(self.w)

    # Half the sequences begin in a running game, where most faults can show.
    @initialize(start=st.booleans())
    def maybe_start_a_game(self, start):
        if start:
            self.act("click", "tab0")
            self.wine_selects_tab(0)
            self.w.click_tab(0)
            expect(self.w)
            self.act("click", "ok")
            self.w.close_box()
            expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0)
    @rule(data=st.data())
    def type_entry(self, data):
        text = resolve(self.w, data.draw(texts(self.w, False), label="typed"))
        self.act("type", hexed(text))
        self.w.type_entry(text)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0)
    @rule(data=st.data())
    def paste_entry(self, data):
        text = resolve(self.w, data.draw(texts(self.w, True), label="pasted")) or "0"
        self.act("paste", hexed(text))
        self.w.type_entry(text)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.focus == m.ENTRY
                  and self.w.entry_selected and self.w.entry != "")
    @rule(data=st.data())
    def type_over_selection(self, data):
        text = resolve(self.w, data.draw(texts(self.w, False), label="typed over")) or "0"
        self.act("typeover", hexed(text))
        self.w.type_over_selection(text)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.secret is None)
    @rule()
    def type_cheat_word(self):
        self.act("type", hexed(m.CHEAT_WORD))
        self.w.type_entry(m.CHEAT_WORD)
        expect(self.w)

    # A game played on for several guesses, the secret learnt first by the
    # cheat word where it is not known yet: so long histories and wins late in
    # a game come up often, not only when single guesses happen to line up.
    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled)
    @rule(data=st.data())
    def play_on(self, data):
        if self.w.secret is None:
            self.guess(m.CHEAT_WORD)
            self.act("click", "ok")
            self.w.close_box()
            expect(self.w)
        for drawn in data.draw(guesses(self.w), label="guesses"):
            self.guess(resolve(self.w, drawn))

    def guess(self, text):
        self.act("type", hexed(text))
        self.w.type_entry(text)
        self.act("click", "Button1")
        self.w.click_accept()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled
                  and self.w.judgement_known())
    @rule()
    def click_accept(self):
        self.act("click", "Button1")
        self.w.click_accept()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and (
        (self.w.focus == m.BUTTON and self.w.judgement_known()) or self.w.focus == m.ENTRY))
    @rule(key=st.sampled_from(["return", "space"]))
    def press_key_on_focus(self, key):
        if self.w.focus == m.ENTRY and key == "space":
            key = "return"  # a space in the entry is typing
        self.act("key", key)
        if self.w.focus == m.BUTTON:
            self.w.judge()
        expect(self.w)

    @rule()
    def press_f2(self):
        self.act("key", "f2")
        if self.w.box is None:
            self.w.new_game()
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule()
    def menu_new_game(self):
        self.act("key", "f10")
        self.act("key", "down")
        self.act("key", "return")
        self.w.new_game()
        expect(self.w)

    # Wine's tab control marks a tab it selects as pressed and clears the mark
    # when it selects another, except when the arrow keys select it: then the
    # tab left keeps its mark, and a click on any tab does nothing until
    # Ctrl+Tab has selected that tab again. Windows keeps no such mark for a
    # tab control without buttons. So, under Wine, no tab is clicked while a
    # tab other than the selected one is marked.
    def wine_selects_tab(self, index):
        self.wine_marked_tabs.discard(self.w.tab)
        self.wine_marked_tabs.add(index)

    def tab_click_reaches_wine(self, index):
        return index == self.w.tab or self.wine_marked_tabs <= {self.w.tab}

    @precondition(lambda self: self.w.box is None)
    @rule(data=st.data())
    def click_tab(self, data):
        index = data.draw(st.sampled_from([i for i in (0, 1) if self.tab_click_reaches_wine(i)]), label="tab")
        self.act("click", f"tab{index}")
        if index != self.w.tab:
            self.wine_selects_tab(index)
        self.w.click_tab(index)
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule(backwards=st.booleans())
    def switch_tab_by_keyboard(self, backwards):
        self.act("key", "ctrl+shift+tab" if backwards else "ctrl+tab")
        self.wine_selects_tab(1 - self.w.tab)
        self.w.switch_tab_by_keyboard()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.focus == m.TAB_STRIP)
    @rule(step=st.sampled_from([-1, 1]))
    def arrow_on_tab_strip(self, step):
        self.act("key", "left" if step < 0 else "right")
        self.w.arrow_on_tab_strip(step)
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule(backwards=st.booleans())
    def tab_key(self, backwards):
        self.act("key", "shift+tab" if backwards else "tab")
        self.w.tab_key(-1 if backwards else 1)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 1)
    @rule(level=st.integers(1, 6))
    def click_level(self, level):
        self.act("click", f"RadioButton{level}")
        self.w.click_level(level)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 1 and self.w.focus == m.CHECKED_LEVEL)
    @rule(key=st.sampled_from(["up", "down", "left", "right"]))
    def arrow_on_level(self, key):
        self.act("key", key)
        self.w.arrow_on_level(-1 if key in ("up", "left") else 1)
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(how=st.sampled_from(["ok", "return", "escape", "space", "close box"]))
    def close_box(self, how):
        if how == "ok":
            self.act("click", "ok")
        elif how == "close box":
            self.act("closebox")
        else:
            self.act("key", how)
        self.w.close_box()
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(key=st.sampled_from(["f2", "ctrl+tab", "ctrl+shift+tab", "z", "7", "left", "right"]))
    def key_while_box_open(self, key):
        self.act("key", key)
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(place=st.sampled_from(["Button1", "tab0", "tab1", "Edit1"]))
    def click_while_box_open(self, place):
        self.act("click", place)
        expect(self.w)


def main():
    global server
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("game")
    parser.add_argument("--wine", nargs="*", default=[])
    campaign.add_options(parser)
    options = parser.parse_args()
    name = "Windows window"
    for path in (options.server, options.game):
        if not os.path.isfile(path):
            return campaign.setup_error(name, f"no {path}")
    # The window started once before any sequence: a server or a Wine that
    # cannot start it is no finding.
    try:
        server = PlayServer(options.wine + [options.server, options.game])
        server.ask("start")
    except (OSError, Hung) as failure:
        return campaign.setup_error(name, f"the play server could not start the window ({failure})")
    try:
        return campaign.run(name, WindowMachine, options, replay="...", hung=Hung)
    finally:
        server.close()

if __name__ == "__main__":
    sys.exit(main())

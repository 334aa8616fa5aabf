#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays one guess through the accessibility bus, as a screen reader user's
tools see the game: every control is found by its role and name, the entry is
filled in and the button pressed through their interfaces, and the new history
line and answer are read back. Then the menu is reached by Alt and F10 and
left again, and what is typed afterwards is read back from the entry, or seen
to go nowhere while the menu holds the keyboard. Keys go in through xdotool,
as a player's would.

Usage: screen_reader_check.py PROGRAM (inside with_accessibility_bus.sh)."""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "expected"))
import expected_texts  # noqa: E402

APPLICATION = 'Tsifryanka'


def fail(message):
    print('screen reader check:', message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail('not found: ' + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def descendants(root):
    return pyatspi.utils.findAllDescendants(root, lambda node: True)


# Roles are compared by AT-SPI's enumeration, not by their names, which
# change between releases (a push button is named "button" from AT-SPI 2.56).
def named(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name.strip() == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ('Press', 'press', 'click'):
            action.doAction(i)
            return
    fail('no press action on ' + node.name)


def answer_box(app):
    box = wait_for(lambda: next((n for n in app if n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                 and n.getState().contains(pyatspi.STATE_SHOWING)), None), 'a box')
    press(wait_for(lambda: named(box, pyatspi.ROLE_PUSH_BUTTON, 'OK'), 'the OK button'))
    wait_for(lambda: None if box.getState().contains(pyatspi.STATE_SHOWING) else True, 'the box to close')


def launch(path):
    """Starts the program and waits for it on the bus."""
    program = subprocess.Popen([path])
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and program.poll() is None:
        app = application()
        if app is not None:
            return program, app
        time.sleep(0.1)
    if program.poll() is None:
        program.terminate()
        program.wait(timeout=10)
        fail('not found: the application ' + APPLICATION)
    fail('the program ended as it started (exit %d)' % program.returncode)


program, app = launch(sys.argv[1])
try:
    window = wait_for(lambda: named(app, pyatspi.ROLE_FRAME, 'Цифрянка'), 'the window')
    expected = [
        (pyatspi.ROLE_PAGE_TAB, 'Игра'), (pyatspi.ROLE_PAGE_TAB, 'Настройки'),
        (pyatspi.ROLE_TEXT, 'Введите вопрос-число:'), (pyatspi.ROLE_TABLE, 'Заданые вопросы:'),
        (pyatspi.ROLE_PUSH_BUTTON, 'Принять'), (pyatspi.ROLE_LABEL, 'Введите первый вопрос!'),
        (pyatspi.ROLE_RADIO_BUTTON, 'Тренировочный'), (pyatspi.ROLE_RADIO_BUTTON, 'Очень легкий'),
        (pyatspi.ROLE_RADIO_BUTTON, 'Очень сложный'), (pyatspi.ROLE_LABEL, 'от 100 до 999'),
    ]
    for role, name in expected:
        if named(window, role, name) is None:
            fail(f'no {role} named "{name}"; found: '
                 + ', '.join(f'{n.getRoleName()} "{n.name}"' for n in descendants(window)))

    wid = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Цифрянка$'],
                         capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', wid, 'key', 'ctrl+Tab'], check=True)
    answer_box(app)

    entry = named(window, pyatspi.ROLE_TEXT, 'Введите вопрос-число:')
    entry.queryEditableText().setTextContents('999')
    press(named(window, pyatspi.ROLE_PUSH_BUTTON, 'Принять'))
    history = named(window, pyatspi.ROLE_TABLE, 'Заданые вопросы:').queryTable()
    line = wait_for(lambda: history.getAccessibleAt(0, 0) if history.nRows > 0 else None, 'a history line')
    # The secret's digits differ: 999 has its 9 in its place and twice
    # elsewhere, or none at all.
    placed = 1 if line.name == expected_texts.history_line(1, 999, 1, 2) else 0
    if line.name != expected_texts.history_line(1, 999, placed, 2 * placed):
        fail('history line reads "%s"' % line.name)
    if named(window, pyatspi.ROLE_LABEL, 'Подсказка:') is None:
        fail('the hint does not read "Подсказка:"')
    answer = [n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_LABEL
              and n.name == expected_texts.answer(3 * placed, placed)]
    if len(answer) != 1:
        fail('no single answer label: %s' % answer)
    print('screen reader check: read "%s" and "%s"' % (line.name, answer[0]))

    # Keys, whether the menu "Файл" is chosen afterwards, and where a typed 5 goes.
    menu = named(window, pyatspi.ROLE_MENU_ITEM, 'Файл')
    for keys, chosen in [(['alt'], True), (['alt', 'Escape'], False), (['F10'], True), (['F10', 'Escape'], False),
                         (['alt', 'Down', 'Escape'], True), (['alt', 'Down', 'Escape', 'Escape'], False),
                         (['F10', 'Down', 'Escape', 'Escape'], False)]:
        entry.queryEditableText().setTextContents('')
        entry.queryComponent().grabFocus()
        wait_for(lambda: True if entry.getState().contains(pyatspi.STATE_FOCUSED) else None, 'the entry focused')
        subprocess.run(['xdotool', 'key', '--delay', '50'] + keys, check=True)
        wait_for(lambda: True if menu.getState().contains(pyatspi.STATE_FOCUSED) == chosen else None,
                 '"Файл" %s after %s' % ('chosen' if chosen else 'left', ', '.join(keys)))
        subprocess.run(['xdotool', 'type', '--delay', '50', '5'], check=True)
        time.sleep(0.3)
        landed = entry.queryText().getText(0, -1)
        if landed != ('' if chosen else '5'):
            fail('after %s and 5 the entry reads "%s"' % (', '.join(keys), landed))
        if chosen:
            subprocess.run(['xdotool', 'key', 'Escape'], check=True)
            wait_for(lambda: None if menu.getState().contains(pyatspi.STATE_FOCUSED) else True, 'the menu left')
    print('screen reader check: the menu keys take the keyboard and give it back')
finally:
    program.terminate()
    program.wait(timeout=10)

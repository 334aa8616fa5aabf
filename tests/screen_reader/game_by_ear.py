#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays one game by ear: Debian's Orca listens while keys go to the game
through the X server, and what Orca speaks is compared, step by step, with
what a blind player must hear. One table of steps serves every front end;
each front end gives only its keys and its window's title.

Usage: game_by_ear.py FRONT_END PROGRAM [ARGUMENT...]
(FRONT_END is one of FRONT_ENDS; run inside with_accessibility_bus.sh, holding
/tmp/orca.lock; run.sh does both.)

Each step lists what must be heard in what Orca says during it, what must not
be said twice (a control named again, a box read twice) and what its last key
must not bring at all (an unnamed container, a stale answer). Every mismatch is
reported with what was said around it. The secret is learnt from the cheat
word's box as spoken, so the guesses and the win are chosen from it."""
import os
import re
import subprocess
import sys
import time

from orca_session import OrcaSession

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expected"))
import expected_texts  # noqa: E402

# Keys are xdotool key names; a step's keys are pressed one by one, each
# once Orca has dealt with the one before. These are the desktop window's;
# the page differs in two.
DESKTOP_KEYS = {
    'other tab': ['ctrl+Tab'],
    'close the box': ['Return'],
    'judge': ['Tab', 'Tab', 'space'],          # entry, history, "Принять"
    'press again': ['space'],                  # "Принять", which has the focus
    'button to entry': ['shift+Tab', 'shift+Tab'],
    'button to history': ['shift+Tab'],
    'next control': ['Tab'],
    'next line': ['Down'],
    'previous line': ['Up'],
    'next level': ['Down'],
    'new game': ['F2'],
    'open the menu': ['F10'],
    'menu down': ['Down'],
    'leave the menu': ['Escape', 'Escape'],
}

# The page in a browser window (tests/web/browser_window.py). The history
# list is a Tab stop only once it holds a line, the browser's own controls
# follow the page's last one, and a list the focus enters with no line chosen
# chooses its first, heard then: where the table's step meets these, the
# step's own keys stand in "steps". A new game that empties the history list
# under the focus moves the focus on to the entry (Orca 43 says nothing at
# all on an empty list box in a page), so the box of F2 closes back there:
# what a step hears in place of the table's stands in "heard instead".
WEB_PAGE = {
    'title': 'Tsifryanka',
    'heard at start': 'Tsifryanka',
    'keys': {**DESKTOP_KEYS, 'other tab': ['alt+Next'], 'leave the menu': ['Escape']},
    'steps': {
        'the cheat word': {'judge': ['Tab', 'space']},
        'a guess': {'button to entry': ['shift+Tab'], 'judge': ['Tab', 'space']},
        'the history': {'heard instead': ['Заданые вопросы:', '{line 1}']},
        'Tab to the tabs': {'next control': ['shift+Tab', 'shift+Tab', 'shift+Tab']},
        'close the box of F2': {'heard instead': ['Введите вопрос-число:']},
    },
}

# The page is the same in every browser; Firefox takes keys only once the
# page has had a real click.
FRONT_ENDS = {
    'qt': {
        'title': '^Цифрянка$',
        'keys': DESKTOP_KEYS,
    },
    'chromium': WEB_PAGE,
    'firefox': {**WEB_PAGE, 'click into the page': True},
}

LOW, HIGH = 100, 999  # the level chosen at start, "от 100 до 999"

# Where Orca's releases name the same thing in other words, what each says,
# by the first major version that says it; a table's step names the thing in
# braces. The fact heard stays the same.
ORCA_WORDS = {
    'push button': {43: 'нажимаемая кнопка', 48: 'кнопка'},
}


def orca_major_version():
    said = subprocess.run(['orca', '--version'], capture_output=True, text=True).stdout
    found = re.search(r'(\d+)\.\d+', said)
    if not found:
        sys.exit('game by ear: no version in "orca --version": %r' % said)
    return int(found.group(1))


def orca_words(version):
    words = {}
    for thing, by_version in ORCA_WORDS.items():
        since = [v for v in by_version if v <= version]
        words[thing] = by_version[max(since) if since else min(by_version)]
    return words
# Orca's Russian words for roles, where the table names one.
UNNAMED_CONTAINER = 'панель с уровнями'  # an unnamed layered pane
BOX_CAPTION = 'Tsifryanka'


def counts(guess, secret):
    """The answer to a guess: digits in their place, digits elsewhere."""
    g, s = str(guess), str(secret)
    n = min(len(g), len(s))
    placed = sum(g[i] == s[i] for i in range(n))
    alike = sum(g[i] == s[j] for i in range(n) for j in range(n))
    return placed, alike - placed


def answer(guess, secret):
    placed, misplaced = counts(guess, secret)
    return expected_texts.answer(placed + misplaced, placed)


def history_line(attempt, guess, secret):
    return expected_texts.history_line(attempt, guess, *counts(guess, secret))


def guesses_for(secret):
    """Two different guesses with the same answer, neither the secret, and
    some digit alike."""
    seen = {}
    for guess in range(LOW, HIGH + 1):
        key = counts(guess, secret)
        if guess == secret or key == (0, 0):
            continue
        if key in seen:
            return seen[key], guess
        seen[key] = guess
    raise ValueError('no two guesses alike for %d' % secret)


def game_texts(secret):
    first, second = guesses_for(secret)
    return {
        'secret': secret, 'first': first, 'second': second,
        'answer 1': answer(first, secret), 'answer 2': answer(second, secret),
        'line 1': history_line(1, first, secret), 'line 2': history_line(2, second, secret),
        'line 3': history_line(3, first, secret),
    }


# The game, step by step: (what the player does, keys or text to type,
# must be heard, must not be said twice, must not be said at all after the
# step's last key: a stale answer or line in what it announces, for one).
# Texts in braces come from the secret, learnt from the first number heard
# where '{secret}' is to be heard, or are Orca's words (ORCA_WORDS); ('type',
# text) types into the focused entry.
def before_facts(text):
    """What every text of a format begins with: all before its first number."""
    return re.split(r'\d', text, maxsplit=1)[0].rstrip()


# The win after three guesses, as Orca speaks it: each line apart.
WIN = [expected_texts.WON] + expected_texts.congratulations(3).split('\r')
# What no step that judges nothing may say: an answer's beginning.
STALE = [before_facts(expected_texts.answer(0, 0)), WIN[1]]
HINT = 'Подсказка:'  # set by every press before judging, and no news after a box
STEPS = [
    ('enter «Игра»', ['other tab'],
     ['Новая игра началась!'], ['Новая игра началась!'], []),
    ('close its box', ['close the box'],
     ['Введите вопрос-число:'], ['Введите вопрос-число:'], [UNNAMED_CONTAINER] + STALE),
    ('the cheat word', [('type', 'zulbak'), 'judge'],
     ['{secret}'], ['{secret}'], [HINT]),
    ('close the cheat word\'s box', ['close the box'],
     ['Принять'], ['Принять'], [UNNAMED_CONTAINER] + STALE),
    ('a guess', ['button to entry', ('type', '{first}'), 'judge'],
     ['{answer 1}', '{line 1}'], ['{line 1}'], []),
    ('a second guess with the same counts', ['button to entry', ('type', '{second}'), 'judge'],
     ['{answer 2}', '{line 2}'], ['{line 2}'], ['{line 1}']),
    ('the same guess again', ['button to entry', ('type', '{first}'), 'judge'],
     ['{answer 1}', '{line 3}'], ['{line 3}'], ['{line 2}']),
    ('the win', ['button to entry', ('type', '{secret}'), 'judge'],
     WIN, WIN[:2], STALE[:1]),
    ('the same win again', ['press again'],
     WIN, WIN[:2], STALE[:1]),
    ('"abc"', ['button to entry', ('type', 'abc'), 'judge'],
     ["'abc' is not a valid integer value."], [BOX_CAPTION, "'abc' is not a valid integer value."], STALE + [HINT]),
    ('close the error box', ['close the box'],
     ['Принять'], ['Принять'], [UNNAMED_CONTAINER] + STALE),
    ('the history', ['button to history'],
     ['Заданые вопросы:'], ['Заданые вопросы:'], []),
    ('the history, next line', ['next line'],
     ['{line 2}'], ['{line 2}'], []),
    ('the history, next line again', ['next line'],
     ['{line 3}'], ['{line 3}'], []),
    ('the history, previous line', ['previous line'],
     ['{line 2}'], ['{line 2}'], []),
    ('Tab to "Принять"', ['next control'],
     ['Принять {push button}'], ['Принять'], []),
    ('Tab to the tabs', ['next control'],
     ['Игра'], ['Игра'], []),
    ('Tab to the entry', ['next control'],
     ['Введите вопрос-число:', 'abc'], ['Введите вопрос-число:'], []),
    ('Tab to the history', ['next control'],
     ['Заданые вопросы:'], ['Заданые вопросы:'], []),
    ('F2', ['new game'],
     ['Новая игра началась!'], ['Новая игра началась!'], []),
    ('close the box of F2', ['close the box'],
     ['Заданые вопросы:'], ['Заданые вопросы:'], [UNNAMED_CONTAINER] + STALE),
    ('the levels', ['other tab'],
     ['Выберите уровень сложность:', 'Очень легкий', 'радио-кнопка', 'от 100 до 999'],
     ['Выберите уровень сложность:', 'Очень легкий', 'от 100 до 999'], []),
    ('the next level', ['next level'],
     ['Легкий', 'от 1000 до 9999'], ['Выберите уровень сложность:', 'от 1000 до 9999'], ['от 100 до 999']),
    ('the menu', ['open the menu'],
     ['Файл'], ['Файл'], []),
    ('the menu\'s first command', ['menu down'],
     ['Новая игра'], ['Новая игра'], []),
    ('leave the menu', ['leave the menu'],
     [], [], [UNNAMED_CONTAINER]),
]

HEARD_WITHIN = 10.0  # seconds for what must be heard, on a busy machine too
# The window's title, heard once a browser has built its accessibility tree
# and Orca has read it: on a loaded machine that alone has taken 20 s.
TITLE_WITHIN = 60.0


def normal(text):
    return ' '.join(text.split())


def count_in(text, said):
    return len(re.findall(r'(?<![\w:])' + re.escape(normal(text)) + r'(?![\w])', said))


class Player:
    def __init__(self, orca, keys, step_keys):
        self.orca = orca
        self.keys = keys
        self.step_keys = step_keys
        self.step = None
        self.last_key_at = 0  # where what the step's last key made Orca say begins

    def press(self, key):
        self.last_key_at = self.orca.mark()
        before = self.orca.lines()
        subprocess.run(['xdotool', 'key', key], check=True)
        self.orca.wait_for_lines_after(before)
        self.orca.settle()

    def type(self, text):
        before = self.orca.lines()
        subprocess.run(['xdotool', 'type', '--delay', '30', text], check=True)
        self.orca.wait_for_lines_after(before)
        self.orca.settle()

    def do(self, action, values):
        if isinstance(action, tuple):
            self.type(action[1].format_map(values))
        else:
            for key in self.step_keys.get(self.step, {}).get(action, self.keys[action]):
                self.press(key)


def said_text(utterances):
    return normal(' '.join(u.text for u in utterances))


def play(orca, front_end):
    player = Player(orca, front_end['keys'], front_end.get('steps', {}))
    words = orca_words(orca_major_version())
    values = dict(words)
    mismatches = []
    for name, actions, heard, once, never in STEPS:
        if 'heard instead' in front_end.get('steps', {}).get(name, {}):
            heard = once = front_end['steps'][name]['heard instead']
        start = orca.mark()
        player.step = name
        for action in actions:
            player.do(action, values)
        if 'secret' not in values and '{secret}' in heard:
            found = None

            def learnt(said):
                nonlocal found
                found = re.search(r'(?<![\d)])(\d{2,7})(?![\d)])', said_text(said))
                return found
            if not orca.wait(learnt, start, HEARD_WITHIN):
                mismatches.append((name, 'no number heard in the box', start, orca.mark()))
                break
            values = {**words, **game_texts(int(found.group(1)))}
            print('game by ear: the secret is %d; guesses %d and %d' % (values['secret'], values['first'],
                                                                         values['second']))
        wanted = [normal(text.format_map(values)) for text in heard]
        orca.wait(lambda said: all(count_in(w, said_text(said)) for w in wanted), start, HEARD_WITHIN)
        orca.settle()
        end = orca.mark()
        said = said_text(orca.spoken[start:end])
        for text in wanted:
            if not count_in(text, said):
                mismatches.append((name, 'not heard: «%s»' % text, start, end))
        for text in once:
            text = text.format_map(values)
            if count_in(text, said) > 1:
                mismatches.append((name, 'said %d times: «%s»' % (count_in(text, said), text), start, end))
        # What is never to be said is what the step's last key must not
        # bring: the keys before it may walk past controls that show it.
        answered = said_text(orca.spoken[player.last_key_at:end])
        for text in never:
            text = text.format_map(values)
            if count_in(text, answered):
                mismatches.append((name, 'said, and must not be: «%s»' % text, start, end))
        print('game by ear: %s: %s' % (name, ' | '.join(u.text.strip() for u in orca.spoken[start:end])))
    return mismatches


def report(orca, mismatches):
    """Each step that went wrong once: what was wrong, and what was said
    from a little before the step to a little after it."""
    steps = {}
    for name, what, start, end in mismatches:
        steps.setdefault((name, start, end), []).append(what)
    for (name, start, end), whats in steps.items():
        print('game by ear: MISMATCH in "%s":' % name, file=sys.stderr)
        for what in whats:
            print('    ' + what, file=sys.stderr)
        print('  said (> during the step):', file=sys.stderr)
        for index in range(max(start - 3, 0), min(end + 2, len(orca.spoken))):
            mark = '  >' if start <= index < end else '   '
            print('%s %r' % (mark, orca.spoken[index].text), file=sys.stderr)


def click_beside_the_form(window):
    """A click where the page shows nothing: near the window's far corner,
    right and below the form."""
    geometry = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', window], capture_output=True, text=True,
                              check=True).stdout
    size = dict(line.split('=') for line in geometry.split())
    subprocess.run(['xdotool', 'mousemove', '--window', window, str(int(size['WIDTH']) - 40),
                    str(int(size['HEIGHT']) - 40), 'click', '1'], check=True)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in FRONT_ENDS:
        sys.exit('usage: game_by_ear.py {%s} PROGRAM [ARGUMENT...]' % ','.join(FRONT_ENDS))
    front_end = FRONT_ENDS[sys.argv[1]]
    began = time.monotonic()
    with OrcaSession() as orca:
        # The program finds the screen reader running, as a player's would.
        environment = dict(os.environ)
        environment.pop('QT_LINUX_ACCESSIBILITY_ALWAYS_ON', None)
        start = orca.mark()
        program = subprocess.Popen(sys.argv[2:], env=environment)
        try:
            # A search fails at once when a window it looks at goes away
            # meanwhile, as a browser's first windows do: search again.
            deadline = time.monotonic() + 30
            while True:
                found = subprocess.run(['timeout', '30', 'xdotool', 'search', '--sync', '--onlyvisible',
                                        '--name', front_end['title']], capture_output=True, text=True)
                if found.returncode == 0 or time.monotonic() > deadline:
                    break
                time.sleep(0.2)
            if found.returncode != 0:
                sys.exit('game by ear: no window titled %s appeared' % front_end['title'])
            window = found.stdout.split()[0]
            subprocess.run(['xdotool', 'windowactivate', '--sync', window], check=True)
            title = front_end.get('heard at start', 'Цифрянка')
            heard_title = lambda said: count_in(title, said_text(said))
            if not orca.wait(heard_title, start, HEARD_WITHIN):
                # A browser's window may take the focus before its page has
                # named it, and Orca reads a window's name as it gets the
                # focus, not as the name changes (nor again when the same
                # window is activated anew): the player asks Orca for the
                # title, Orca+Enter on the keypad, and hears it then.
                again = orca.mark()
                subprocess.run(['xdotool', 'key', 'Insert+KP_Enter'], check=True)
                if not orca.wait(heard_title, again, TITLE_WITHIN):
                    sys.exit('game by ear: Orca did not speak the window\'s title\n' + orca.log_tail())
            orca.settle()
            if front_end.get('click into the page'):
                click_beside_the_form(window)
                orca.settle()
            mismatches = play(orca, front_end)
        finally:
            program.terminate()
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
    report(orca, mismatches)
    if os.environ.get('GAME_BY_EAR_LOG'):  # Orca's whole log, to see what it was told
        with open(os.environ['GAME_BY_EAR_LOG'], 'w') as log:
            log.write(orca.log_tail(None))
    print('game by ear: %d steps, %d mismatches, %.1f s' % (len(STEPS), len(mismatches), time.monotonic() - began))
    sys.exit(1 if mismatches else 0)


if __name__ == '__main__':
    main()

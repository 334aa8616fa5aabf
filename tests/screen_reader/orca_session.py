# SPDX-License-Identifier: MIT
"""Debian's Orca as a player runs it, and what it says.

Orca speaks through speech-dispatcher's dummy output module and writes every
utterance to its debug log ("SPEECH OUTPUT: '...'"). Orca writes that log
through a buffer unless it goes to a terminal, so it is given a
pseudo-terminal and read line by line as it comes. Its settings, and
speech-dispatcher's, live in a directory of the session's own, so neither
the user's preferences nor another session's speech server play a part.

Needs an X server, a session bus and the accessibility bus (run inside
with_accessibility_bus.sh), and must not run beside another Orca of the same
user: Orca refuses to start then. Callers hold the lock /tmp/orca.lock."""
import os
import pty
import re
import subprocess
import tempfile
import threading
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{", re.S)
SPEECH_DISPATCHER_CONF = '''\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Timeout 5
'''


def other_orcas():
    found = subprocess.run(['pgrep', '-u', str(os.getuid()), '-x', 'orca'], capture_output=True, text=True)
    return found.stdout.split()


class Utterance:
    def __init__(self, text, at):
        self.text = text
        self.at = at


class OrcaSession:
    """Starts a window manager and Orca; keeps every utterance in `spoken`."""

    def __init__(self):
        self.spoken = []
        self._changed = threading.Condition()
        self._home = tempfile.TemporaryDirectory(prefix='orca-session-')
        self._processes = []
        self._log = []
        self._last_line_at = time.monotonic()

    def __enter__(self):
        home = self._home.name
        for sub in ('config/speech-dispatcher', 'data', 'runtime', 'prefs'):
            os.makedirs(os.path.join(home, sub), mode=0o700)
        with open(os.path.join(home, 'config/speech-dispatcher/speechd.conf'), 'w') as conf:
            conf.write(SPEECH_DISPATCHER_CONF)
        os.environ.update(XDG_CONFIG_HOME=os.path.join(home, 'config'), XDG_DATA_HOME=os.path.join(home, 'data'),
                          XDG_RUNTIME_DIR=os.path.join(home, 'runtime'))
        # Orca follows the active window, which needs a window manager.
        self._processes.append(subprocess.Popen(['openbox', '--sm-disable'], stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL))
        # An Orca that outlived the last holder of the lock ends soon.
        deadline = time.monotonic() + 30
        while other_orcas() and time.monotonic() < deadline:
            time.sleep(0.2)
        leader, follower = pty.openpty()
        orca = subprocess.Popen(['orca', '--debug', '--debug-file', '/dev/stdout', '-u', os.path.join(home, 'prefs')],
                                stdin=subprocess.DEVNULL, stdout=follower, stderr=follower, start_new_session=True)
        os.close(follower)
        self._processes.append(orca)
        threading.Thread(target=self._read, args=(leader,), daemon=True).start()
        # Orca's first words tell it is listening.
        if not self.wait(bool, since=0, seconds=30):
            self.__exit__(None, None, None)
            raise RuntimeError('Orca said nothing within 30 s:\n' + ''.join(self._log[-40:]))
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        pid_file = os.path.join(self._home.name, 'runtime/speech-dispatcher/pid/speech-dispatcher.pid')
        try:
            with open(pid_file) as pid:
                os.kill(int(pid.read().strip()), 15)  # the speech server Orca's client started
        except (OSError, ValueError):
            pass
        self._home.cleanup()

    def _read(self, leader):
        pending = ''
        with os.fdopen(leader, 'r', encoding='utf-8', errors='replace', newline='') as log:
            while True:
                try:
                    line = log.readline()
                except OSError:  # the terminal closes when Orca ends
                    return
                if not line:
                    return
                with self._changed:
                    self._log.append(line)
                    self._last_line_at = time.monotonic()
                    self._changed.notify_all()
                pending += line.replace('\r\n', '\n')
                # An utterance may span lines; it ends where its voice begins.
                if 'SPEECH OUTPUT:' not in pending or pending.count('\n') > 40:
                    pending = ''
                    continue
                match = SPEECH.search(pending)
                if match:
                    with self._changed:
                        self.spoken.append(Utterance(match.group(1), time.monotonic()))
                        self._changed.notify_all()
                    pending = ''

    def mark(self):
        """Where the next utterance will be."""
        with self._changed:
            return len(self.spoken)

    def wait(self, done, since, seconds):
        """Waits until done(the utterances since `since`) holds, at most `seconds`."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while not done(self.spoken[since:]):
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self._changed.wait(left)
            return True

    def settle(self, quiet=0.3, longest=10.0):
        """Waits until Orca has written nothing for `quiet` seconds, having
        dealt with every event so far (at most `longest` seconds). A busy
        Orca drops events when too many wait, so keys wait for it."""
        deadline = time.monotonic() + longest
        with self._changed:
            while True:
                now = time.monotonic()
                if now - self._last_line_at >= quiet or now >= deadline:
                    return
                self._changed.wait(min(quiet - (now - self._last_line_at), deadline - now))

    def lines(self):
        with self._changed:
            return len(self._log)

    def wait_for_lines_after(self, count, seconds=3.0):
        """Waits until Orca writes beyond its first `count` lines of log."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while len(self._log) <= count and time.monotonic() < deadline:
                self._changed.wait(deadline - time.monotonic())

    def log_tail(self, lines=60):
        """Orca's last `lines` lines of log; None for all of it."""
        return ''.join(self._log[-lines:] if lines else self._log)

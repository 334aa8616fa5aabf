#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Opens the packed page in a Chromium window with a face, as a player
opens the file: chromium_window.py PAGE. Needs an X server (DISPLAY). The
browser starts with a profile of its own, made here and removed when it
ends, so no earlier state plays a part; it asks for nothing, offers no
translation of the Russian page, reaches no network, and serves assistive
technology from the start. Ends the browser when ended itself."""
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile

QUIET = ['--no-first-run', '--no-default-browser-check', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-quic', '--password-store=basic',
         '--disable-features=Translate', '--test-type', '--force-renderer-accessibility']


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: chromium_window.py PAGE')
    page = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix='tsifryanka-chromium-') as profile:
        os.makedirs(os.path.join(profile, 'Default'))
        with open(os.path.join(profile, 'Default', 'Preferences'), 'w') as preferences:
            json.dump({'translate': {'enabled': False}, 'intl': {'accept_languages': 'ru,en'}}, preferences)
        flags = QUIET + ['--user-data-dir=' + profile, '--window-position=0,0', '--window-size=1000,700']
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        browser = subprocess.Popen(['chromium', *flags, page.as_uri()], stdin=subprocess.DEVNULL)
        signal.signal(signal.SIGTERM, lambda *_: browser.terminate())
        try:
            browser.wait()
        except KeyboardInterrupt:
            browser.terminate()
            browser.wait()


if __name__ == '__main__':
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Opens the packed page in a browser window with a face, as a player opens
the file: browser_window.py BROWSER PAGE, BROWSER one of BROWSERS. Needs an X
server (DISPLAY). The browser starts with a profile of its own, made here and
removed when it ends, so no earlier state plays a part; it asks for nothing,
offers no translation of the Russian page, reaches no network, and serves
assistive technology from the start. Ends the browser when ended itself."""
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile

CHROMIUM_FLAGS = ['--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-quic', '--password-store=basic',
                  '--disable-features=Translate', '--test-type', '--force-renderer-accessibility',
                  '--window-position=0,0', '--window-size=1000,700']

# Firefox's preferences for a first start that shows the page alone: no
# welcome, no question about the default browser or data collection, no
# offer to translate, no updates or other traffic of its own.
FIREFOX_PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.aboutwelcome.enabled': False,
    'browser.translations.enable': False,
    'browser.tabs.warnOnClose': False,
    'browser.sessionstore.resume_from_crash': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'datareporting.policy.firstRunURL': '',
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'app.update.enabled': False,
    'extensions.update.enabled': False,
    'browser.safebrowsing.update.enabled': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'intl.accept_languages': 'ru,en',
}


def chromium(profile, page):
    os.makedirs(os.path.join(profile, 'Default'))
    with open(os.path.join(profile, 'Default', 'Preferences'), 'w') as preferences:
        json.dump({'translate': {'enabled': False}, 'intl': {'accept_languages': 'ru,en'}}, preferences)
    flags = CHROMIUM_FLAGS + ['--user-data-dir=' + profile]
    if os.geteuid() == 0:
        flags.append('--no-sandbox')
    return ['chromium', *flags, page], {}


def firefox(profile, page):
    with open(os.path.join(profile, 'user.js'), 'w') as preferences:
        for name, value in FIREFOX_PREFERENCES.items():
            preferences.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))
    # Firefox serves assistive technology once it finds the accessibility
    # bus; GNOME_ACCESSIBILITY tells it so from the start.
    return (['firefox-esr', '--no-remote', '--profile', profile, '--width', '1000', '--height', '700', page],
            {'GNOME_ACCESSIBILITY': '1', 'MOZ_CRASHREPORTER_DISABLE': '1'})


BROWSERS = {'chromium': chromium, 'firefox': firefox}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in BROWSERS:
        sys.exit('usage: browser_window.py {%s} PAGE' % ','.join(BROWSERS))
    page = pathlib.Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory(prefix='tsifryanka-%s-' % sys.argv[1]) as profile:
        command, environment = BROWSERS[sys.argv[1]](profile, page.as_uri())
        browser = subprocess.Popen(command, stdin=subprocess.DEVNULL, env={**os.environ, **environment})
        signal.signal(signal.SIGTERM, lambda *_: browser.terminate())
        try:
            browser.wait()
        except KeyboardInterrupt:
            browser.terminate()
            browser.wait()


if __name__ == '__main__':
    main()

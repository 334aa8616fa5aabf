#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Russian UTF-8 locale available, so that the screen reader speaks
# Russian, role names included, as a player's would. Generating it needs root
# and Debian's locales package; without them the test says so and fails.
set -euo pipefail
locale=ru_RU.UTF-8

locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' && exit 0
if [[ $(id -u) -ne 0 ]] || ! command -v locale-gen >/dev/null; then
    echo "ensure_locale: $locale is missing; generate it as root (locales package)" >&2
    exit 1
fi
sed -i "s/^# *\($locale UTF-8\)/\1/" /etc/locale.gen
grep -q "^$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" >>/etc/locale.gen
locale-gen >/dev/null

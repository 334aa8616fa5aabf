#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the tests' Wine prefix: Wine's own files, and a virtual desktop of
# 1024 x 768 in which Wine manages the windows itself, as Windows does. (Its
# windows as X windows of their own, with no window manager in the test's X
# server, make Wine wait two seconds for each one that is hidden.)
# Usage: make_wine_prefix.sh PREFIX
set -euo pipefail
wine="$(dirname "$0")/wine.sh"
"$wine" "$1" wineboot --init
"$wine" "$1" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
"$wine" "$1" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null

#!/usr/bin/env bash
# Installs what the build and the tests need and is not there yet, then
# configures and builds into build/. Sourced by play.sh and test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

packages=(
    g++ make cmake                      # the compiler and the build
    valgrind                            # the memory check of a scripted game
    qt6-base-dev qt6-qpa-plugins        # Qt 6 Widgets and its platforms
    fonts-dejavu-core                   # a sans-serif font for the window
    libgtest-dev                        # the game rules' tests
    xvfb xdotool                        # the end-to-end test drives a real window
    dbus at-spi2-core                   # the accessibility bus, for the screen reader checks
    python3-pyatspi gir1.2-atspi-2.0    # reading the window through that bus
    binutils-mingw-w64-x86-64           # checks the Windows resource script
    dpkg-dev file desktop-file-utils appstream  # the install and package checks
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

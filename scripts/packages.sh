# SPDX-License-Identifier: MIT
# What each command needs from Debian's packages, and a way to install those
# missing (apt-get, as root or through sudo). Sourced by the other scripts.

# Building and playing the game.
play_packages=(
    g++ make cmake                      # the compiler and the build
    qt6-base-dev qt6-qpa-plugins        # Qt 6 Widgets and its platforms
    fonts-dejavu-core                   # a sans-serif font for the window
)

# Cross-building the Windows executable.
windows_packages=(
    cmake make
    g++-mingw-w64-x86-64-posix          # the compiler, its runtimes and windres
)

# Everything the tests need beyond building and playing.
test_packages=(
    "${windows_packages[@]}"
    libgtest-dev googletest             # the rules' tests, here and cross-built
    librapidcheck-dev python3-hypothesis # random play against a model, generating and shrinking sequences
    valgrind                            # the memory check of a scripted game
    xvfb xdotool                        # X servers of their own; driving a real window
    dbus at-spi2-core                   # the accessibility bus, for the screen reader checks
    python3-pyatspi gir1.2-atspi-2.0    # reading the window through that bus
    wine wine64                         # running the Windows build
    dpkg-dev file desktop-file-utils appstream lintian  # the install and package checks
)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

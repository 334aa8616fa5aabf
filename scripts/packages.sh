# SPDX-License-Identifier: MIT
# What each command needs from Debian's packages, and a way to install those
# missing (apt-get, as root or through sudo). Sourced by the other scripts.

# Building and playing the game.
play_packages=(
    g++ cmake ninja-build               # the compiler and the build
    qt6-base-dev qt6-qpa-plugins        # Qt 6 Widgets and its platforms
    fonts-dejavu-core                   # a sans-serif font for the window
)

# Cross-building the Windows executable.
windows_packages=(
    cmake ninja-build
    g++-mingw-w64-x86-64-posix          # the compiler, its runtimes and windres
)

# Building the page for a browser.
web_packages=(
    cmake ninja-build
    emscripten nodejs python3           # the compiler to WebAssembly, what runs it, the packer
)

# Testing the page: the rules' suite under Node.js, the page in a real browser.
web_test_packages=(
    googletest                          # the rules' tests, built for WebAssembly
    chromium chromium-driver python3-selenium  # the browser and its driver
    firefox-esr                         # Firefox, driven through its own Marionette
    webkit2gtk-driver libwebkit2gtk-4.1-0  # WebKitGTK: its WebDriver and its MiniBrowser
    fonts-dejavu-extra                  # DejaVu Sans Condensed, the form's font where Tahoma is missing
    python3-hypothesis                  # random play against a model
    xvfb xdotool                        # a browser window of its own, and keys through the X server
)                                       # (and npm, for axe-core: see build-web.sh)

# Building the release artefacts, beside building the game.
release_packages=(
    "${windows_packages[@]}"
    git                                 # the commit: its time and its source archive
    dpkg-dev file                       # the package's dependencies (dpkg-shlibdeps)
)

# Everything the tests need beyond building and playing.
test_packages=(
    "${release_packages[@]}"
    diffoscope-minimal                  # what differs between two release builds
    libgtest-dev googletest             # the rules' tests, here and cross-built
    librapidcheck-dev python3-hypothesis # random play against a model, generating and shrinking sequences
    valgrind                            # the memory check of a scripted game
    xvfb xdotool                        # X servers of their own; driving a real window
    dbus at-spi2-core                   # the accessibility bus, for the screen reader checks
    python3-pyatspi gir1.2-atspi-2.0    # reading the window through that bus
    orca speech-dispatcher openbox locales  # a real screen reader, its speech server, a window manager, ru_RU.UTF-8
    wine wine64                         # running the Windows build
    dpkg-dev file desktop-file-utils appstream lintian  # the install and package checks
    devscripts                          # hardening-check, on the packaged program
)

# Running the test command inside a fresh root of another Debian release.
release_root_packages=(
    mmdebstrap                          # Debian's own maker of roots
    git                                 # the clone of the commit that goes in
    util-linux                          # unshare, taskset
)

# Every build folder a script makes is built with Ninja, which does less
# work than make between the compilers; a folder made by hand keeps its own
# tool. The scripts build with one compiler for each core unless the caller
# says otherwise.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    # Another install may hold the package database for a while: wait for it.
    local wait=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

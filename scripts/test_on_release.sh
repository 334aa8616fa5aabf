#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the test command inside a fresh root of another Debian release, as a
# newcomer who follows the README on that release would: the root holds the
# release's base system and apt, nothing else; the test command installs
# what it needs there through apt, builds and tests. Called by
# `scripts/test.sh --on RELEASE [--cores N]`; RELEASE is debian13.
#
# - The root is made with mmdebstrap, as Debian's build daemons make theirs,
#   with the host's apt sources (rewritten to the release) and apt settings
#   and the host's extra certificate authorities, through which this
#   machine reaches the archive and the npm registry. Made roots are kept as
#   a tarball under ~/.cache/tsifryanka for a week, where the cache can be
#   written; without one, the root is made for this run alone.
# - The tree goes in as a clone of the commit checked out here (git's own
#   files, not the host's build folders or uncommitted changes).
# - The run has namespaces of its own (unshare --pid --mount --ipc --uts):
#   it sees no process of the host, no shared memory of theirs, and no mount
#   but its own /proc, /dev, /sys, /dev/shm and /run, and whatever it starts
#   ends with it. It shares the host's network, which apt needs.
# - Whatever way the run ends, its mounts end with its namespace and the
#   temporary root is removed.
# - --cores N pins the run, the root's making included, to N of the cores
#   this command may use.
# The run's build logs and CTest's log are copied to build-logs/RELEASE/.
# Ends with the minutes of each phase (the run's own table comes first) and
# the test command's exit status.
set -euo pipefail
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$scripts/.." && pwd)"

usage() { echo "usage: scripts/test.sh --on debian13 [--cores N]" >&2; exit 2; }
release= cores=
while (($#)); do
    case $1 in
    --on) release=${2:-}; shift 2 || usage ;;
    --cores) cores=${2:-}; shift 2 || usage ;;
    *) usage ;;
    esac
done
case $release in
debian13) suite=trixie ;;
*) usage ;;
esac

# Making a root and entering it take root's rights.
if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=CMAKE_BUILD_PARALLEL_LEVEL \
        bash "$scripts/test_on_release.sh" --on "$release" ${cores:+--cores "$cores"}
fi

if [[ -n $cores && -z ${TSIFRYANKA_PINNED:-} ]]; then
    [[ $cores =~ ^[1-9][0-9]*$ ]] || usage
    # The first N of the cores this process may use.
    allowed=()
    IFS=, read -ra ranges < <(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
    for range in "${ranges[@]}"; do
        for core in $(seq "${range%-*}" "${range#*-}"); do allowed+=("$core"); done
    done
    ((cores <= ${#allowed[@]})) || { echo "test_on_release: only ${#allowed[@]} cores to use" >&2; exit 2; }
    chosen=$(IFS=,; echo "${allowed[*]:0:cores}")
    TSIFRYANKA_PINNED=1 exec taskset -c "$chosen" bash "$scripts/test_on_release.sh" --on "$release" --cores "$cores"
fi

# In a subshell: packages.sh sets the build's defaults, which are the
# root's own business.
(source "$scripts/packages.sh" && install_missing "${release_root_packages[@]}")
commit=$(git -C "$root" rev-parse HEAD)
if [[ -n $(git -C "$root" status --porcelain --untracked-files=no) ]]; then
    echo "test_on_release: the work tree has uncommitted changes; the run tests commit $commit alone" >&2
fi

source "$scripts/timed_phases.sh"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/tsifryanka-$release.XXXXXX")
inside=
cleanup() {
    local status=$?
    if [[ -n $inside ]]; then
        # The namespace's first process: all the run's processes end with it.
        kill -KILL "$inside" 2>/dev/null || true
        wait "$inside" 2>/dev/null || true
    fi
    # The mounts were the namespace's alone; here the root is plain folders.
    rm -rf --one-file-system "$work"
    (exit "$status") || true
    print_phases
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tsifryanka
kept=$cache/$release-root.tar

# The host's apt sources for its own release, rewritten to the other's
# suites (bookworm-updates becomes trixie-updates, and so on).
make_root() {
    local host_suite sources=$work/debian.sources
    host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed "s/\b$host_suite\b/$suite/g" /etc/apt/sources.list.d/debian.sources >"$sources"
    else
        printf 'Types: deb\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\n' "$suite" "$suite" >"$sources"
        printf '\nTypes: deb\nURIs: http://deb.debian.org/debian-security\nSuites: %s-security\nComponents: main\n' "$suite" >>"$sources"
    fi
    # The host's own apt settings and certificate authorities, as a build
    # chroot takes them; the packages it installed stay outside.
    local hooks=(--setup-hook='mkdir -p "$1/etc/apt/apt.conf.d" "$1/usr/local/share/ca-certificates"') file
    [[ ! -f /etc/apt/apt.conf.d/99artifact-registry ]] ||
        hooks+=(--setup-hook='cp /etc/apt/apt.conf.d/99artifact-registry "$1/etc/apt/apt.conf.d/"')
    for file in /usr/local/share/ca-certificates/*.crt; do
        [[ ! -f $file ]] || hooks+=(--customize-hook="cp '$file' \"\$1/usr/local/share/ca-certificates/\"")
    done
    hooks+=(--customize-hook='chroot "$1" update-ca-certificates >/dev/null')
    mmdebstrap --quiet --variant=apt --include=ca-certificates "${hooks[@]}" \
        "$suite" "$1" "$sources"
}

# A kept root older than a week is made anew: the run would otherwise
# spend its time upgrading it.
if [[ -f $kept && -z $(find "$kept" -mtime +7) ]]; then
    tarball=$kept
else
    tarball=$work/root.tar
    phase "making the $release root" make_root "$tarball"
    # Through a file of this run's own, so that a run beside it never
    # unpacks half a root.
    if mkdir -p "$cache" 2>/dev/null && cp "$tarball" "$kept.$$" 2>/dev/null; then
        mv "$kept.$$" "$kept"
    else
        rm -f "$kept.$$"
        echo "test_on_release: the root is not kept: $cache cannot be written" >&2
    fi
fi

place_tree() {
    mkdir "$work/root"
    tar -xf "$tarball" -C "$work/root"
    rm -f "$work/root.tar"
    cp /etc/resolv.conf /etc/hosts "$work/root/etc/"
    git clone --quiet --no-checkout "$root" "$work/root/root/tsifryanka"
    git -C "$work/root/root/tsifryanka" checkout --quiet "$commit"
}
phase "unpacking the root and the tree" place_tree

# Inside the namespaces: the root's own /proc (this namespace's processes),
# a /dev with the usual devices and its own terminals and shared memory,
# and /sys; then the README's test command with a newcomer's environment.
enter() {
    local top=$work/root
    cat >"$work/enter.sh" <<'EOF'
set -euo pipefail
top=$1
mount --make-rprivate /
mount -t proc proc "$top/proc"
mount -t sysfs -o ro sysfs "$top/sys"
mount -t tmpfs -o mode=755,nosuid dev "$top/dev"
for device in null zero full random urandom tty; do
    touch "$top/dev/$device"
    mount --bind "/dev/$device" "$top/dev/$device"
done
mkdir "$top/dev/pts" "$top/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$top/dev/pts"
ln -s pts/ptmx "$top/dev/ptmx"
ln -s /proc/self/fd "$top/dev/fd"
ln -s /proc/self/fd/0 "$top/dev/stdin"
ln -s /proc/self/fd/1 "$top/dev/stdout"
ln -s /proc/self/fd/2 "$top/dev/stderr"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$top/dev/shm"
mount -t tmpfs -o mode=755,nosuid,nodev run "$top/run"
exec chroot "$top" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    bash -c 'cd /root/tsifryanka && bash scripts/test.sh'
EOF
    unshare --pid --mount --ipc --uts --fork --kill-child bash "$work/enter.sh" "$top" &
    inside=$!
    local status=0
    wait "$inside" || status=$?
    inside=
    # The builds' output and CTest's log, for reading after the root is gone.
    local logs=$root/build-logs/$release
    rm -rf "$logs" && mkdir -p "$logs"
    cp -r "$top/root/tsifryanka/build-logs/." "$logs/" 2>/dev/null || true
    cp "$top/root/tsifryanka/build-every/Testing/Temporary/LastTest.log" "$logs/" 2>/dev/null || true
    return "$status"
}
phase "the test command in $release" enter

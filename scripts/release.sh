#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release artefacts of the commit checked out into dist/: the
# Debian package, the Windows executable, the browser page (where
# scripts/build-web.sh exists) and the commit's source archive, with
# SHA256SUMS over them; installs what is missing first. The same commit
# builds to the same bytes in any folder, at any time, by any user: dates
# come from the commit (SOURCE_DATE_EPOCH), and the build folders are made
# anew each run. Run in an unpacked source archive, it builds the same
# artefacts but the archive.
#
# TSIFRYANKA_QT_BUILD, TSIFRYANKA_WINDOWS_BUILD and TSIFRYANKA_WEB_BUILD, where
# set, name build folders of this source to bring up to date and package
# instead of building afresh: the test command hands over the builds it has
# just tested, so that the reproducible check builds only its second copy.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
build="$root/build-release"
dist="$root/dist"

source "$root/scripts/packages.sh"
install_missing "${play_packages[@]}" "${release_packages[@]}"

# A clone gives the commit, its time and its source archive. An unpacked
# source archive has no commit, but each of its files bears the commit's
# time; the archive itself is what was unpacked.
if [[ $(git -C "$root" rev-parse --show-toplevel 2>/dev/null) == "$root" ]]; then
    commit=$(git -C "$root" rev-parse HEAD)
    if [[ -n $(git -C "$root" status --porcelain --untracked-files=no) ]]; then
        echo "release: the work tree has changes that commit $commit has not; the artefacts are not that commit's" >&2
    fi
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit")
    built_from="commit $commit of"
else
    commit=
    SOURCE_DATE_EPOCH=$(stat -c %Y "$root/CMakeLists.txt")
    built_from="an unpacked source archive of"
fi
export SOURCE_DATE_EPOCH
# The package's folders, and its own members, take their modes from the umask.
umask 022

rm -rf "$build" "$dist"
mkdir -p "$build" "$dist"

qt_build=${TSIFRYANKA_QT_BUILD:-$build/qt}
if [[ -n ${TSIFRYANKA_QT_BUILD:-} ]]; then
    cmake --build "$qt_build" >/dev/null
else
    cmake -S "$root" -B "$qt_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$qt_build" >/dev/null
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$qt_build/CMakeCache.txt")
(cd "$qt_build" && cpack -G DEB -B "$build/package" >/dev/null)
cp "$build/package/tsifryanka_${version}_"*.deb "$dist/"

windows_build=${TSIFRYANKA_WINDOWS_BUILD:-$build/windows}
if [[ -n ${TSIFRYANKA_WINDOWS_BUILD:-} ]]; then
    cmake --build "$windows_build" >/dev/null
else
    BUILD_TESTING=OFF bash "$root/scripts/build-windows.sh" "$windows_build" >/dev/null
fi
cp "$windows_build/Tsifryanka.exe" "$dist/tsifryanka-$version.exe"

if [[ -f $root/scripts/build-web.sh ]]; then
    web_build=${TSIFRYANKA_WEB_BUILD:-$root/build-web}
    if [[ -n ${TSIFRYANKA_WEB_BUILD:-} ]]; then
        NODE_PATH=/usr/share/nodejs cmake --build "$web_build" >/dev/null
    else
        bash "$root/scripts/build-web.sh" >/dev/null
    fi
    cp "$web_build/Tsifryanka.html" "$dist/tsifryanka-$version.html"
fi

# git archive lists the files in the tree's order, owned by root and dated
# to the commit; gzip -n leaves out its own name and time.
if [[ -n $commit ]]; then
    git -C "$root" archive --format=tar --prefix="tsifryanka-$version/" "$commit" | gzip -9n \
        >"$dist/tsifryanka-$version.tar.gz"
fi

sums=$(cd "$dist" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort | xargs sha256sum --)
echo "$sums" >"$dist/SHA256SUMS"

echo "Tsifryanka $version, $built_from $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC'), in $dist:"
while read -r hash name; do
    printf '  %-34s %9s bytes  %s\n' "$name" "$(stat -c %s "$dist/$name")" "$hash"
done <"$dist/SHA256SUMS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a staging folder and checks what a Linux desktop will find
# there, then builds the Debian package and checks that it holds the same.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
id=ru.tsifryanka.Tsifryanka
root=$stage/root/usr
expected=(
    games/Tsifryanka
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/32x32/apps/$id.png
    share/icons/hicolor/64x64/apps/$id.png
    share/icons/hicolor/128x128/apps/$id.png
    share/icons/hicolor/256x256/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/Tsifryanka.6.gz
    share/doc/tsifryanka/changelog.gz
    share/doc/tsifryanka/copyright
)
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "$file is not installed"
done
[[ -x $root/games/Tsifryanka ]] || fail "the program is not executable"
installed=$(cd "$stage/root" && find . -type f | sort)
[[ $(wc -l <<<"$installed") -eq ${#expected[@]} ]] || fail "unexpected files: $installed"
! readelf -d "$root/games/Tsifryanka" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a search path"

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "the AppStream metadata is not valid"
grep -qx "Exec=Tsifryanka" "$desktop" || fail "the desktop entry starts something else"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Name\[ru\]=Цифрянка" "$desktop" || fail "the desktop entry has no Russian name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" \
    || fail "the metadata launches another desktop entry"
grep -q "<project_license>MIT</project_license>" "$root/share/metainfo/$id.metainfo.xml" \
    || fail "the metadata names no licence"
for size in 32 64 128 256; do
    file "$root/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "$size x $size" \
        || fail "the $size px icon is not $size x $size"
done
grep -q '<svg ' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
zcat "$root/share/man/man6/Tsifryanka.6.gz" | grep -q '^\.TH TSIFRYANKA 6' || fail "no manual page in section 6"

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/tsifryanka_*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
[[ $packaged == "$installed" ]] || fail "the package holds other files than the install: $packaged"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds fault with the package"
echo "install check: ${#expected[@]} files installed and packaged in $(basename "$deb")"

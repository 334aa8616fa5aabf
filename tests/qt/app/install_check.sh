#!/usr/bin/env bash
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
    bin/Tsifryanka
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/32x32/apps/$id.png
)
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "$file is not installed"
done
[[ -x $root/bin/Tsifryanka ]] || fail "the program is not executable"
installed=$(cd "$stage/root" && find . -type f | sort)
[[ $(wc -l <<<"$installed") -eq ${#expected[@]} ]] || fail "unexpected files: $installed"
! readelf -d "$root/bin/Tsifryanka" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a search path"

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "the AppStream metadata is not valid"
grep -qx "Exec=Tsifryanka" "$desktop" || fail "the desktop entry starts something else"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Name\[ru\]=Цифрянка" "$desktop" || fail "the desktop entry has no Russian name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" \
    || fail "the metadata launches another desktop entry"
file "$root/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32' || fail "the icon is not 32 x 32"

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/tsifryanka_*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
[[ $packaged == "$installed" ]] || fail "the package holds other files than the install: $packaged"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
echo "install check: ${#expected[@]} files installed and packaged in $(basename "$deb")"

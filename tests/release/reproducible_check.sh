#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release artefacts twice, from two copies of the source in two
# folders of different depth, and checks that they are the same bytes. The
# copies hold the work tree's files as they are now, each committed alone
# with the same name, date and message, so both are the same commit. The
# second run has another umask, time zone, locale and user name, and comes
# minutes after the first. The first may package builds already made in
# another folder (TSIFRYANKA_QT_BUILD and the others, as the test command
# sets them): the second is always a build of its own. Where the artefacts differ, diffoscope (or cmp)
# tells how.
# Usage: reproducible_check.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
fail() { echo "reproducible check: $*" >&2; exit 1; }
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) != "$(cd "$source_dir" && pwd -P)" ]]; then
    echo "reproducible check: $source_dir is no git work tree; skipped"
    exit 77
fi

rm -rf "$work"
first=$work/a
second=$work/second-copy/of-the-source
mkdir -p "$first" "$second"

# The files git would commit from the work tree: tracked ones still there,
# and new ones that are not ignored.
files=$(mktemp)
trap 'rm -f "$files"' EXIT
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && while IFS= read -r -d '' file; do
        [[ -e $file || -L $file ]] && printf '%s\0' "$file"
    done) >"$files"
date=$(git -C "$source_dir" log -1 --format=%ct HEAD)
make_copy() {
    local copy=$1
    tar -C "$source_dir" --null -T "$files" -cf - | tar -C "$copy" --no-same-permissions -xf -
    git -C "$copy" init -q
    git -C "$copy" add -A
    GIT_AUTHOR_DATE="@$date +0000" GIT_COMMITTER_DATE="@$date +0000" \
        git -C "$copy" -c user.name=release-check -c user.email=release-check@localhost \
        -c commit.gpgsign=false commit -q -m "The work tree as it is"
}
(umask 022 && make_copy "$first")
(umask 077 && make_copy "$second")
commit=$(git -C "$first" rev-parse HEAD)
[[ $commit == "$(git -C "$second" rev-parse HEAD)" ]] || fail "the two copies are different commits"

# The builds give way to whatever else runs beside the check.
release() {
    local copy=$1
    nice -n 10 bash "$copy/scripts/release.sh" >"$copy.log" 2>&1 || { cat "$copy.log" >&2; fail "the release in $copy failed"; }
}
# The first copy may package builds of this source already made (see
# scripts/release.sh); the second always builds afresh.
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 USER=builder LOGNAME=builder release "$first")
(
    unset TSIFRYANKA_QT_BUILD TSIFRYANKA_WINDOWS_BUILD TSIFRYANKA_WEB_BUILD
    umask 077 && TZ=Pacific/Kiritimati LC_ALL=C USER=other-builder LOGNAME=other-builder release "$second"
)

for copy in "$first" "$second"; do
    (cd "$copy/dist" && sha256sum --quiet -c SHA256SUMS) || fail "$copy/dist does not match its SHA256SUMS"
    listed=$(awk '{print $2}' "$copy/dist/SHA256SUMS" | sort)
    present=$(cd "$copy/dist" && ls | grep -vx SHA256SUMS | sort)
    [[ $listed == "$present" ]] || fail "SHA256SUMS in $copy/dist lists $listed, but dist/ holds $present"
done
expected=(deb exe tar.gz)
[[ -f $first/scripts/build-web.sh ]] && expected+=(html)
for extension in "${expected[@]}"; do
    grep -q "\.$extension\$" "$first/dist/SHA256SUMS" || fail "no .$extension among the artefacts"
done

if ! diff -u "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS"; then
    while read -r hash name; do
        grep -qx "$hash  $name" "$second/dist/SHA256SUMS" && continue
        echo "== $name differs:"
        if [[ ! -f $second/dist/$name ]]; then
            echo "missing from the second build"
        elif command -v diffoscope >/dev/null; then
            diffoscope --text - "$first/dist/$name" "$second/dist/$name" | head -n 400 || true
        else
            cmp -l "$first/dist/$name" "$second/dist/$name" | head -n 20 || true
        fi
    done <"$first/dist/SHA256SUMS"
    fail "the two builds differ (kept in $work)"
fi
# The release's own package is hardened as the distribution hardens its own.
"$(dirname "${BASH_SOURCE[0]}")/hardening_check.sh" "${TSIFRYANKA_QT_BUILD:-$first/build-release/qt}" "$first"/dist/tsifryanka_*.deb \
    || fail "the release's package is not hardened"
echo "reproducible check: commit ${commit:0:12} built twice to the same bytes:"
cat "$first/dist/SHA256SUMS"
rm -rf "$work"

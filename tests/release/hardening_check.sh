#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the program in a Debian package with Debian's hardening-check: a
# position-independent executable, the stack protector, fortified libc
# calls, read-only relocations bound at start, and the control-flow
# protection marks. Any "no" fails, but for two that the tool cannot decide
# from the program alone, where the program's own build shows why:
# - Fortified calls: a call is fortified where the compiler knows the size
#   of its buffer. The program's copies are those of the standard library's
#   strings and vectors, whose sizes are known only at run time; with no
#   fortified call to find, the tool says "no". Then every object of the
#   program's own must have been compiled optimised with _FORTIFY_SOURCE=2,
#   as the build's compile_commands.json tells.
# - Control-flow protection: the linker marks a program only when every
#   object it links is marked, and where the C library's own start files are
#   not (as on Debian 12), no program can be. Then every object of the
#   program's own must carry the marks, so that the program gets them as
#   soon as the system's start files do.
# Branch protection is 64-bit ARM's mark (hardening-check 2.25 and later
# look for it on every architecture): its "no" counts only in a package
# for arm64.
# Usage: hardening_check.sh BUILD_DIR [PACKAGE.deb]
# Without a package, BUILD_DIR is packaged first, as the release packages it.
set -euo pipefail
build=$1
deb=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "hardening check: $*" >&2; exit 1; }
command -v hardening-check >/dev/null || fail "hardening-check is not installed (Debian's devscripts)"

if [[ -z $deb ]]; then
    (cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
    deb=$(ls "$work"/package/tsifryanka_*.deb)
fi
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/games/Tsifryanka
[[ -x $program ]] || fail "$(basename "$deb") holds no program usr/games/Tsifryanka"

report=$(hardening-check "$program" 2>&1 || true)
echo "$report"
marked() { readelf -n "$1" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; }

not_decided='Control flow integrity:|Fortify Source functions:'
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || not_decided+='|Branch Protection:'
refused=$(grep -E ':[[:space:]]+no\b' <<<"$report" | grep -vE "$not_decided" || true)
[[ -z $refused ]] || fail "the program lacks: $refused"
for wanted in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' 'Immediate binding'; do
    grep -qE "$wanted:[[:space:]]+yes" <<<"$report" || fail "no \"yes\" for $wanted"
done
if ! grep -qE 'Fortify Source functions:[[:space:]]+yes' <<<"$report"; then
    compiled=$(python3 - "$build/compile_commands.json" <<'EOF'
import json, os, re, sys
build = os.path.dirname(os.path.abspath(sys.argv[1]))
def made(command):  # the object it writes, from the build folder's top
    return os.path.relpath(os.path.join(command["directory"], re.search(r"\s-o\s+(\S+)", command["command"])[1]), build)
own = [c for c in json.load(open(sys.argv[1])) if made(c).startswith(("game/", "qt/"))]
if not own:
    sys.exit("no compiler command of the program's own")
for c in own:
    levels = re.findall(r"\s-O(\w*)", c["command"])
    if not (levels and levels[-1] in ("1", "2", "3", "s") and re.search(r"\s-D_FORTIFY_SOURCE=2\b", c["command"])):
        sys.exit(f"{made(c)} is not compiled optimised with _FORTIFY_SOURCE=2")
print(len(own))
EOF
    ) || fail "see $build/compile_commands.json"
    echo "hardening check: no call of the program has a buffer of a size known when compiled;" \
        "all $compiled files of its own are compiled optimised with _FORTIFY_SOURCE=2"
fi
if ! grep -qE 'Control flow integrity:[[:space:]]+yes' <<<"$report"; then
    unmarked_start_files=()
    for start_file in Scrt1.o crti.o crtn.o; do
        path=$(${CXX:-c++} -print-file-name="$start_file")
        [[ -f $path ]] && ! marked "$path" && unmarked_start_files+=("$start_file")
    done
    ((${#unmarked_start_files[@]})) \
        || fail "the system's start files carry the control-flow protection marks, but the program does not"
    objects=$(find "$build/game" "$build/qt" -name '*.o' 2>/dev/null | sort)
    [[ -n $objects ]] || fail "no objects of the program's own in $build"
    while read -r object; do
        marked "$object" || fail "${object#"$build"/} lacks the control-flow protection marks"
    done <<<"$objects"
    echo "hardening check: control-flow protection is marked in all $(wc -l <<<"$objects") objects of the" \
        "program's own; the system's ${unmarked_start_files[*]} are not, so the linked program cannot be"
fi
echo "hardening check: $(basename "$deb") passes"

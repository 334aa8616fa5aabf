# SPDX-License-Identifier: MIT
# Runs the steps of a long command as named phases and, when the command
# ends, however it ends, prints each phase with its minutes. Sourced.
phase_lines=()
running_phase=

phase() {
    local start=$SECONDS
    running_phase=$1
    "${@:2}"
    phase_lines+=("$(printf '  %-32s %2d:%02d' "$1" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)))")
    running_phase=
}

print_phases() {
    local status=$?
    echo
    echo "Time by phase:"
    printf '%s\n' "${phase_lines[@]}"
    [[ -z $running_phase ]] || printf '  %-32s failed\n' "$running_phase"
    printf '  %-32s %2d:%02d\n' "all" $((SECONDS / 60)) $((SECONDS % 60))
    return "$status"
}
trap print_phases EXIT

# SPDX-License-Identifier: MIT
# Runs the steps of a long command as named phases and, when the command
# ends, however it ends, prints each phase with its minutes, and the minutes
# of processor time its programs took (more than the minutes where they
# kept both cores busy). Sourced.
phase_lines=()
running_phase=

# Processor seconds taken by the programs this shell has waited for: the
# children's user and system times from the shell's own stat line (after
# its name in parentheses), in clock ticks.
children_cpu_seconds() {
    local stat
    stat=$(</proc/$$/stat)
    read -ra fields <<<"${stat##*) }"
    echo $(((fields[13] + fields[14]) / $(getconf CLK_TCK)))
}

minutes() { printf '%2d:%02d' $(($1 / 60)) $(($1 % 60)); }

phase() {
    local start=$SECONDS cpu_start
    cpu_start=$(children_cpu_seconds)
    running_phase=$1
    "${@:2}"
    local cpu=$(($(children_cpu_seconds) - cpu_start))
    phase_lines+=("$(printf '  %-32s %s  %s' "$1" "$(minutes $((SECONDS - start)))" "$(minutes "$cpu")")")
    running_phase=
}

print_phases() {
    local status=$?
    echo
    printf '  %-32s %5s  %5s\n' "Time by phase" "wall" "cpu"
    printf '%s\n' "${phase_lines[@]}"
    [[ -z $running_phase ]] || printf '  %-32s failed\n' "$running_phase"
    printf '  %-32s %s\n' "all" "$(minutes "$SECONDS")"
    return "$status"
}
trap print_phases EXIT

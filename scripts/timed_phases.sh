# SPDX-License-Identifier: MIT
# Runs the steps of a long command as named phases and, when the command
# ends, however it ends, prints each phase with its minutes, and the minutes
# of processor time its programs took (more than the minutes where they
# kept both cores busy). Sourced.
phase_lines=()
# The phases running, or those that failed: one name each, since a name may
# hold commas.
running_phases=()

# Processor seconds taken by the programs a shell (this one, or the
# subshell whose process is given) has waited for: the children's user and
# system times from its stat line (after its name in parentheses), in clock
# ticks.
children_cpu_seconds() {
    local stat
    stat=$(</proc/"${1:-$$}"/stat)
    read -ra fields <<<"${stat##*) }"
    echo $(((fields[13] + fields[14]) / $(getconf CLK_TCK)))
}

minutes() { printf '%2d:%02d' $(($1 / 60)) $(($1 % 60)); }

# A phase's line of the table: its name, and its wall and processor seconds.
phase_line() { printf '  %-32s %s  %s' "$1" "$(minutes "$2")" "$(minutes "$3")"; }

phase() {
    local start=$SECONDS cpu_start
    cpu_start=$(children_cpu_seconds)
    running_phases=("$1")
    "${@:2}"
    local cpu=$(($(children_cpu_seconds) - cpu_start))
    phase_lines+=("$(phase_line "$1" $((SECONDS - start)) "$cpu")")
    running_phases=()
}

# Runs one of phases_at_once's phases, in a subshell of its own: its output
# into LOGS/FUNCTION.log, its summary line into LOGS/FUNCTION.time.
timed_in_background() {
    local logs=$1 name=$2 function=$3 start=$SECONDS self=$BASHPID cpu_start status=0
    cpu_start=$(children_cpu_seconds "$self")
    "$function" >"$logs/$function.log" 2>&1 || status=$?
    phase_line "$name" $((SECONDS - start)) $(($(children_cpu_seconds "$self") - cpu_start)) >"$logs/$function.time"
    return "$status"
}

# Runs phases side by side, given as pairs of a name and a function, with
# their output in files under LOGS; a failed one's output is shown. Each
# phase's line is added as it ends; they fail together if one fails. A
# function runs where set -e stops nothing: it must chain its steps.
phases_at_once() {
    local logs=$1 pid status names=() failed=()
    local -A name_of function_of
    shift
    mkdir -p "$logs"
    while (($# >= 2)); do
        timed_in_background "$logs" "$1" "$2" &
        name_of[$!]=$1 function_of[$!]=$2
        names+=("$1")
        shift 2
    done
    running_phases=("${names[@]}")
    echo "Side by side, with their output in $logs:"
    printf '  %s\n' "${names[@]}"
    while ((${#name_of[@]})); do
        status=0
        wait -n -p pid "${!name_of[@]}" || status=$?
        phase_lines+=("$(<"$logs/${function_of[$pid]}.time")")
        if ((status)); then
            failed+=("${name_of[$pid]}")
            echo "${name_of[$pid]} failed; the end of $logs/${function_of[$pid]}.log:" >&2
            tail -n 40 "$logs/${function_of[$pid]}.log" >&2
        fi
        unset "name_of[$pid]"
    done
    running_phases=("${failed[@]}")
    ((${#failed[@]} == 0)) || return 1
}

print_phases() {
    local status=$?
    echo
    printf '  %-32s %5s  %5s\n' "Time by phase" "wall" "cpu"
    printf '%s\n' "${phase_lines[@]}"
    local name
    for name in "${running_phases[@]}"; do
        printf '  %-32s failed\n' "$name"
    done
    printf '  %-32s %s\n' "all" "$(minutes "$SECONDS")"
    return "$status"
}
trap print_phases EXIT

#!/bin/bash
# Measures the quiz on this machine and prints a report: the start-up until
# its first window is drawn whole, maximised, and its resident memory then,
# each against a bare Qt window in interleaved pairs; the times of switching
# screens and of a check. Each figure is a median over repeated runs, and
# each target is also told as the share of runs that meet it. Runs on an X
# display of its own, with a window manager so that windows really open
# maximised:
#     xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench.sh BUILD_DIR
# STARTUP_RUNS sets the number of start-up pairs, TIMING_RUNS the number of
# runs of the screens' timings.
set -eu
build=$1
startup_runs=${STARTUP_RUNS:-41}
timing_runs=${TIMING_RUNS:-10}
clicks_per_run=15
startup_target=1.10
memory_target=1.05
library_first_margin=16 # ms over a quiz switch
library_later_margin=1.1
# The display tests' helpers read the screens' titles from this tool.
geometry=$build/tests/control-geometry
. "$(dirname "$0")/../tests/display/display.sh"

start_window_manager
samples=$(mktemp -d)
mkdir -m 700 "$samples/runtime"
export XDG_RUNTIME_DIR=$samples/runtime QT_QPA_PLATFORM=xcb
trap 'kill "$wm_pid" 2>/dev/null; rm -rf "$samples"' EXIT

probe() {
    "$build/bench/window-probe" "$1" || fail "$1 showed no window"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of column N of a probe's samples.
#     median_column N FILE
median_column() {
    awk -v n="$1" '{ print $n }' "$2" | median
}

# The median of one kind of screen timing in a file of samples.
#     timing NAME FILE...
timing() {
    local name=$1
    shift
    cat "$@" | awk -v name="$name" '$1 == name { print $2 }' | median
}

# The value of an arithmetic expression.
calc() {
    awk "BEGIN { print $1 }"
}

# A number with that many decimals.
#     fixed DECIMALS NUMBER
fixed() {
    awk -v d="$1" -v n="$2" 'BEGIN { printf "%.*f", d, n }'
}

# "met" when A is at most B, "missed" otherwise.
#     at_most A B
at_most() {
    awk -v a="$1" -v b="$2" 'BEGIN { print a <= b ? "met" : "missed" }'
}

# How many lines of "A B" have A at most B.
count_at_most() {
    awk '$1 <= $2 { n++ } END { print n + 0 }'
}

# The pairs whose quiz figure in column N is within TARGET times the bare
# window's figure, counted.
#     pairs_within N TARGET
pairs_within() {
    paste "$samples/quiz" "$samples/bare" |
        awk -v n="$1" -v t="$2" '{ print $n / $(n + 3), t }' | count_at_most
}

# One line of the report.
#     line LABEL VALUE UNIT [NOTE]
line() {
    printf '  %-26s %7s %-4s %s\n' "$1" "$2" "$3" "${4:-}" | sed 's/ *$//'
}

# A run of each first, so that neither pays for a cold file cache.
probe "$build/mammals-quiz" >/dev/null
probe "$build/bench/bare-window" >/dev/null
# Pairs in turn, each of the two first in every other pair.
for i in $(seq "$startup_runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        probe "$build/mammals-quiz" >>"$samples/quiz"
        probe "$build/bench/bare-window" >>"$samples/bare"
    else
        probe "$build/bench/bare-window" >>"$samples/bare"
        probe "$build/mammals-quiz" >>"$samples/quiz"
    fi
done
# Each run's first library visit against that run's quiz switches, and its
# later visits likewise.
for i in $(seq "$timing_runs"); do
    run=$samples/screens.$i
    "$build/bench/screen-timings" "$clicks_per_run" >"$run" || fail "screen-timings failed"
    switch=$(timing quiz-switch "$run")
    echo "$(timing library-first "$run") $(calc "$switch + $library_first_margin")" >>"$samples/first"
    echo "$(timing library-later "$run") $(calc "$switch * $library_later_margin")" >>"$samples/later"
done

quiz_time=$(median_column 2 "$samples/quiz")
bare_time=$(median_column 2 "$samples/bare")
time_ratio=$(fixed 2 "$(calc "$quiz_time / $bare_time")")
quiz_memory=$(calc "$(median_column 3 "$samples/quiz") / 1024")
bare_memory=$(calc "$(median_column 3 "$samples/bare") / 1024")
memory_ratio=$(fixed 2 "$(calc "$quiz_memory / $bare_memory")")
switch=$(timing quiz-switch "$samples"/screens.*)
library_first=$(timing library-first "$samples"/screens.*)
library_later=$(timing library-later "$samples"/screens.*)

echo "Start-up, from launch until the first window is drawn whole, maximised"
echo "(medians of $startup_runs interleaved pairs):"
line "mammals-quiz" "$(fixed 1 "$quiz_time")" ms "(mapped after $(fixed 1 "$(median_column 1 "$samples/quiz")") ms)"
line "bare Qt window" "$(fixed 1 "$bare_time")" ms "(mapped after $(fixed 1 "$(median_column 1 "$samples/bare")") ms)"
line "ratio" "$time_ratio" x "target within ${startup_target}x: $(at_most "$time_ratio" "$startup_target"),\
 pairs within it: $(pairs_within 2 "$startup_target") of $startup_runs"
echo "Resident memory once the window is drawn:"
line "mammals-quiz" "$(fixed 1 "$quiz_memory")" MiB
line "bare Qt window" "$(fixed 1 "$bare_memory")" MiB
line "ratio" "$memory_ratio" x "target within ${memory_target}x: $(at_most "$memory_ratio" "$memory_target"),\
 pairs within it: $(pairs_within 3 "$memory_target") of $startup_runs"
echo "Screens, from the click until the screen is drawn (medians of $timing_runs runs, the first"
echo "library visit once a run, the others $clicks_per_run times a run; each run's visits against"
echo "its own quiz switches):"
line "quiz-to-quiz switch" "$(fixed 1 "$switch")" ms
line "library, first visit" "$(fixed 1 "$library_first")" ms \
    "within $library_first_margin ms of a switch in $(count_at_most <"$samples/first") of $timing_runs runs (target: 9 in 10)"
line "library, later visit" "$(fixed 1 "$library_later")" ms \
    "as fast as a switch (within 10%) in $(count_at_most <"$samples/later") of $timing_runs runs"
line "check over five questions" "$(fixed 1 "$(timing check "$samples"/screens.*)")" ms

#!/bin/bash
# Measures the quiz on this machine and prints a report: the start-up until
# its first window is drawn, and its resident memory then, each against a bare
# Qt window; the times of switching screens and of a check. Every figure is a
# median over repeated runs. Runs on an X display of its own, with a window
# manager so that windows really open maximised:
#     xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench.sh BUILD_DIR
# STARTUP_RUNS and TIMING_RUNS set how many times each program is started.
set -eu
build=$1
startup_runs=${STARTUP_RUNS:-15}
timing_runs=${TIMING_RUNS:-9}
clicks_per_run=15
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

# The median of one kind of screen timing.
timing() {
    awk -v name="$1" '$1 == name { print $2 }' "$samples/screens" | median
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

# One line of the report.
#     line LABEL VALUE UNIT [NOTE]
line() {
    printf '  %-26s %7s %-4s %s\n' "$1" "$2" "$3" "${4:-}" | sed 's/ *$//'
}

# A run of each first, so that neither pays for a cold file cache.
probe "$build/mammals-quiz" >/dev/null
probe "$build/bench/bare-window" >/dev/null
for _ in $(seq "$startup_runs"); do
    probe "$build/mammals-quiz" >>"$samples/quiz"
    probe "$build/bench/bare-window" >>"$samples/bare"
done
for _ in $(seq "$timing_runs"); do
    "$build/bench/screen-timings" "$clicks_per_run" >>"$samples/screens" || fail "screen-timings failed"
done

quiz_time=$(median_column 2 "$samples/quiz")
bare_time=$(median_column 2 "$samples/bare")
time_ratio=$(fixed 2 "$(calc "$quiz_time / $bare_time")")
quiz_memory=$(calc "$(median_column 3 "$samples/quiz") / 1024")
bare_memory=$(calc "$(median_column 3 "$samples/bare") / 1024")
memory_ratio=$(fixed 2 "$(calc "$quiz_memory / $bare_memory")")
switch=$(timing quiz-switch)
library_first=$(timing library-first)
library_later=$(timing library-later)

echo "Start-up, from launch until the first window is drawn (median of $startup_runs runs):"
line "mammals-quiz" "$(fixed 1 "$quiz_time")" ms "(mapped after $(fixed 1 "$(median_column 1 "$samples/quiz")") ms)"
line "bare Qt window" "$(fixed 1 "$bare_time")" ms "(mapped after $(fixed 1 "$(median_column 1 "$samples/bare")") ms)"
line "ratio" "$time_ratio" x "target within 1.2x: $(at_most "$time_ratio" 1.2)"
echo "Resident memory once the window is drawn:"
line "mammals-quiz" "$(fixed 1 "$quiz_memory")" MiB
line "bare Qt window" "$(fixed 1 "$bare_memory")" MiB
line "ratio" "$memory_ratio" x "target within 1.2x: $(at_most "$memory_ratio" 1.2)"
echo "Screens, from the click until the screen is drawn (medians of $timing_runs runs, the first"
echo "library visit once a run, the others $clicks_per_run times a run):"
line "quiz-to-quiz switch" "$(fixed 1 "$switch")" ms
line "library, first visit" "$(fixed 1 "$library_first")" ms \
    "target within 16 ms of a quiz switch: $(at_most "$library_first" "$(calc "$switch + 16")")"
line "library, later visit" "$(fixed 1 "$library_later")" ms \
    "target as fast as a quiz switch (within 10%): $(at_most "$library_later" "$(calc "$switch * 1.1")")"
line "check over five questions" "$(fixed 1 "$(timing check)")" ms

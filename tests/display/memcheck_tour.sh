#!/bin/bash
# The real executable under valgrind's memcheck, driven through all four
# screens: each quiz answered, checked and reset, the library opened twice,
# and the program ended by its exit label. It must end with code 0, valgrind
# must see no invalid access, and no block definitely or indirectly lost, nor
# any use of uninitialised memory, whose stack passes through the quiz's own
# code.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

# Under valgrind the quiz starts many times slower: allow it a minute.
wait_for_slow_window() {
    for _ in $(seq 6); do
        wait_for_window "$1" && return 0
    done
    return 1
}

# Picks an answer, then checks and resets the quiz.
try_quiz() {
    click_control "$1" "$2" Option1
    click_control "$1" "$2" Command1
    click_control "$1" "$2" Command2
}

# Prints valgrind's reports that count against the quiz: each report is a
# block of lines ended by an empty one; its first line names the kind. A frame
# is the quiz's own when it is in the executable or, where valgrind has debug
# information, in a source of app/, quiz/ or library/; but main() is left out,
# as every stack of the main thread starts there.
faults_in() {
    awk -v own="/$(basename "$quiz"))" '
        function close_report() {
            if (kind ~ /^(Invalid|Mismatched) / ||
                (ours && kind ~ /(definitely|indirectly) lost|uninitialised/))
                printf "%s\n", report
            report = kind = ""
            ours = 0
        }
        { sub(/^==[0-9]+== ?/, "") }
        $0 == "" { close_report(); next }
        {
            if (kind == "") kind = $0
            report = report $0 "\n"
            if ((index($0, own) || $0 ~ /\/(app|quiz|library)\/[^\/]+:[0-9]+\)$/) && $0 !~ /: main \(/)
                ours = 1
        }
        END { close_report() }
    ' "$1"
}

log=$(mktemp --suffix=.memcheck)
echo "valgrind's log: $log (removed when the test passes)"

start_window_manager
# The child that D-Bus forks to look for a session bus would report too.
start_quiz valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --child-silent-after-fork=yes --num-callers=50 --fullpath-after= --log-file="$log" "$quiz"

window=$(wait_for_slow_window "${titles[$start_screen]}") || fail "no window titled ${titles[$start_screen]}"
wait_until_maximised "$window"
try_quiz "$window" Animals1
switch_screen "$window" Animals1 Библиотека biblioteka
switch_screen "$window" biblioteka Label2 Animals2
try_quiz "$window" Animals2
switch_screen "$window" Animals2 Далее Animals3
try_quiz "$window" Animals3
switch_screen "$window" Animals3 вбиблиотеку biblioteka
switch_screen "$window" biblioteka Label1 Animals1
click_control "$window" Animals1 Выход

# valgrind looks for leaks before the process ends.
for _ in $(seq 60); do
    kill -0 "$quiz_pid" 2>/dev/null || break
    sleep 1
done
expect_clean_exit Выход
grep -q "ERROR SUMMARY" "$log" || fail "valgrind did not finish its report"
faults=$(faults_in "$log")
[ -z "$faults" ] || fail "memcheck found faults:
$faults"
rm -f "$log"
echo "PASS"

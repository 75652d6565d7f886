#!/bin/bash
# The real executable, given arguments it must ignore, opens exactly one
# window, "Однопроходные животные", and ends with code 0 when it is closed.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

start_window_manager
start_quiz "$quiz" -reverse --no-such-option file.txt
window=$(wait_for_window "Однопроходные животные") || fail "no window titled Однопроходные животные"
[ "$(visible_quiz_windows | wc -l)" -eq 1 ] || fail "more than one window is visible"

wmctrl -i -c "$window"
expect_clean_exit "closing its window"
echo "PASS"

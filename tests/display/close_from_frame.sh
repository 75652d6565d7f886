#!/bin/bash
# The real executable, with three of its screens built and hidden, ends with
# code 0 and leaves no window when the visible one is closed from its frame
# (Alt+F4, through the window manager).
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

start_window_manager
start_quiz "$quiz"
window=$(wait_for_window "Однопроходные животные") || fail "no window titled Однопроходные животные"
wait_until_maximised "$window"
switch_screen "$window" Animals1 Далее "Сумчатые животные"
switch_screen "$window" Animals2 вбиблиотеку "Библиотека"
switch_screen "$window" biblioteka Label3 "Плацентарные животные"

xdotool key alt+F4
expect_clean_exit "Alt+F4"
echo "PASS"

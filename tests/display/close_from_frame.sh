#!/bin/bash
# The real executable, with three of its screens built and hidden, ends with
# code 0 when the visible one is closed from its frame (Alt+F4, through the
# window manager).
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

start_window_manager
start_quiz_on_display "$quiz"
switch_screen "$window" Animals1 Далее Animals2
switch_screen "$window" Animals2 вбиблиотеку biblioteka
switch_screen "$window" biblioteka Label3 Animals3

xdotool key alt+F4
expect_clean_exit "Alt+F4"
echo "PASS"

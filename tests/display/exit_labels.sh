#!/bin/bash
# Each of the four exit labels, clicked on its screen after a road of real
# clicks from start-up, ends the real executable with code 0.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

# One road a line, each click SCREEN:CONTROL; the last click is the exit label.
roads=(
    "Animals1:Выход"
    "Animals1:Далее Animals2:Out"
    "Animals1:Далее Animals2:Далее Animals3:Out"
    "Animals1:Далее Animals2:Далее Animals3:вбиблиотеку biblioteka:Label4"
)

start_window_manager
for road in "${roads[@]}"; do
    read -r -a clicks <<<"$road"
    start_quiz_on_display "$quiz"
    last=$((${#clicks[@]} - 1))
    for ((i = 0; i < last; ++i)); do
        switch_screen "$window" "${clicks[i]%%:*}" "${clicks[i]#*:}" "${clicks[i + 1]%%:*}"
    done
    click_control "$window" "${clicks[last]%%:*}" "${clicks[last]#*:}"
    expect_clean_exit "${clicks[last]#*:} on ${clicks[last]%%:*}"
    echo "ok: $road"
done
echo "PASS"

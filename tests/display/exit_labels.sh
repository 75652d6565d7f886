#!/bin/bash
# Each of the four exit labels, clicked on its screen after a road of real
# clicks from start-up, ends the real executable with code 0 and leaves no
# window, the hidden screens' included.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

declare -A titles=(
    [Animals1]="Однопроходные животные"
    [Animals2]="Сумчатые животные"
    [Animals3]="Плацентарные животные"
    [biblioteka]="Библиотека"
)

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
    start_quiz "$quiz"
    window=$(wait_for_window "${titles[Animals1]}") || fail "no window titled ${titles[Animals1]}"
    wait_until_maximised "$window"
    wait_until_only_window "$window"
    last=$((${#clicks[@]} - 1))
    for ((i = 0; i < last; ++i)); do
        next=${clicks[i + 1]%%:*}
        switch_screen "$window" "${clicks[i]%%:*}" "${clicks[i]#*:}" "${titles[$next]}"
    done
    click_control "$window" "${clicks[last]%%:*}" "${clicks[last]#*:}"
    expect_clean_exit "${clicks[last]#*:} on ${clicks[last]%%:*}"
    echo "ok: $road"
done
echo "PASS"

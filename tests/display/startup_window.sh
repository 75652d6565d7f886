#!/bin/bash
# The real executable, given arguments it must ignore, opens exactly one
# window, the start-up screen, drawn as it is without them, and ends with
# code 0 when it is closed.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

# Starts the quiz with the arguments, waits until it is drawn and takes a
# picture of its window into the file; then closes it from the frame.
#     picture_of_start FILE [ARGUMENT...]
picture_of_start() {
    local file=$1 next=${1%.png}-next.png
    shift
    start_quiz_on_display "$quiz" "$@"
    # Drawn once the picture stops changing.
    screenshot "$window" "$file"
    for _ in $(seq 20); do
        sleep 0.1
        screenshot "$window" "$next"
        cmp -s "$file" "$next" && break
        mv "$next" "$file"
    done
    wmctrl -i -c "$window"
    expect_clean_exit "closing its window"
}

start_window_manager
shots=$(mktemp -d)
trap 'kill "$wm_pid" ${quiz_pid:-} 2>/dev/null; rm -rf "$shots"' EXIT
picture_of_start "$shots/plain.png"
# -reverse would mirror every option and caption if Qt took it.
picture_of_start "$shots/given.png" -reverse --no-such-option file.txt
difference=$(compare -metric AE "$shots/plain.png" "$shots/given.png" null: 2>&1)
[ "$difference" = 0 ] || fail "with arguments the window differs in $difference pixels"
echo "PASS"

#!/bin/bash
# Under a window manager that maximises, the real executable leaves the size
# of its screens to it: the start-up screen opens maximised and, restored,
# takes the size of its description, 890 x 593 (13350 x 8895 twips).
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

start_window_manager
start_quiz_on_display "$quiz"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
for _ in $(seq 100); do
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
    [ "$size" = 890x593 ] && break
    sleep 0.1
done
[ "$size" = 890x593 ] || fail "restored, the window is $size, not 890x593"
wmctrl -i -c "$window"
expect_clean_exit "closing its window"
echo "PASS"

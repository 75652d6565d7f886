# What the display tests share. They run under xvfb-run; a window manager
# makes "maximised" real and closes windows as a desktop does. A script sets
# $geometry to the control-geometry tool before it sources this file.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The screens' titles by name, and the start-up screen, from the program's
# own description.
declare -A titles
start_screen=""
while IFS=$'\t' read -r name title; do
    titles[$name]=$title
    [ -n "$start_screen" ] || start_screen=$name
done < <("$geometry")
[ -n "$start_screen" ] || fail "control-geometry names no screen"

# Starts openbox and waits up to fifteen seconds, for a loaded machine, until
# it manages the display.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    trap 'kill "$wm_pid" ${quiz_pid:-} 2>/dev/null' EXIT
    for _ in $(seq 150); do
        wmctrl -m 2>/dev/null | grep -q Openbox && return
        sleep 0.1
    done
    fail "the window manager did not start"
}

# Clicks the middle of a control of the screen shown in that window, by the
# control's place in the screen's description.
#     click_control WINDOW SCREEN CONTROL
click_control() {
    local name left top width height
    read -r name left top width height < <("$geometry" "$2" "$3") || fail "no control $3 on $2"
    xdotool mousemove --window "$1" $((left + width / 2)) $((top + height / 2)) click 1
}

start_quiz() {
    "$@" &
    quiz_pid=$!
}

# The ids of the quiz's visible top-level windows, one a line.
visible_quiz_windows() {
    xdotool search --onlyvisible --pid "$quiz_pid" 2>/dev/null
}

# Waits up to ten seconds for a visible quiz window of that title; prints its id.
wait_for_window() {
    for _ in $(seq 100); do
        for id in $(visible_quiz_windows); do
            [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id" && return 0
        done
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds for the quiz to end; sets quiz_code to its exit code.
wait_for_quiz_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$quiz_pid" 2>/dev/null; then
            wait "$quiz_pid"
            quiz_code=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds until the window manager has maximised the window,
# so that a click lands where the control is drawn.
wait_until_maximised() {
    for _ in $(seq 100); do
        xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT && return 0
        sleep 0.1
    done
    fail "window $1 was never maximised"
}

# Waits up to ten seconds until that window alone of the quiz's is visible.
wait_until_only_window() {
    for _ in $(seq 100); do
        [ "$(visible_quiz_windows)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "windows $(visible_quiz_windows | tr '\n' ' ')are visible, not $1 alone"
}

# Clicks a control that opens another screen and waits until that screen's
# window, maximised, is the only one visible; sets window to its id.
#     switch_screen WINDOW SCREEN CONTROL TARGET_SCREEN
switch_screen() {
    click_control "$1" "$2" "$3"
    window=$(wait_for_window "${titles[$4]}") || fail "$3 on $2 did not open $4"
    wait_until_maximised "$window"
    wait_until_only_window "$window"
}

# Starts the quiz and waits until its start-up screen, maximised, is its only
# visible window; sets window to its id.
start_quiz_on_display() {
    start_quiz "$@"
    window=$(wait_for_window "${titles[$start_screen]}") || fail "no window titled ${titles[$start_screen]}"
    wait_until_maximised "$window"
    wait_until_only_window "$window"
}

# Waits for the quiz to end and fails unless it ended with code 0.
expect_clean_exit() {
    wait_for_quiz_exit || fail "the quiz did not end on $1"
    [ "$quiz_code" -eq 0 ] || fail "the quiz ended with code $quiz_code on $1"
}

# Saves what the window's client area shows as a picture.
screenshot() {
    import -window "$1" "$2" || fail "no picture of window $1"
}

# Prints "left top width height" of a control, in client-area pixels; fails
# (not exits: it runs in a subshell) if there is no such control.
#     rect=$(control_rect SCREEN CONTROL) || fail ...
control_rect() {
    local name rect
    read -r name rect < <("$geometry" "$1" "$2") && echo "$rect"
}

# How many pixels of a rectangle of a picture have exactly that colour.
#     count_colour FILE "LEFT TOP WIDTH HEIGHT" RRGGBB
count_colour() {
    local left top width height
    read -r left top width height <<<"$2"
    convert "$1" -crop "${width}x${height}+${left}+${top}" +repage -format %c histogram:info:- |
        awk -v colour="#$3" '$3 == colour { sub(":", "", $1); count += $1 } END { print count + 0 }'
}

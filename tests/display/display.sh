# What the display tests share. They run under xvfb-run; a window manager
# makes "maximised" real and closes windows as a desktop does.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    trap 'kill "$wm_pid" ${quiz_pid:-} 2>/dev/null' EXIT
    for _ in $(seq 50); do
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

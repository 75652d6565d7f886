#!/bin/bash
# With no window manager, and then under one that does not maximise windows
# (twm), each of the four screens, reached by real clicks, still covers the
# whole display, the only visible window; "Выход" ends the real executable
# with code 0.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

display_size=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
twmrc=$(mktemp)
trap 'kill ${wm_pid:-} ${quiz_pid:-} 2>/dev/null; rm -f "$twmrc"' EXIT

# Starts twm and waits up to fifteen seconds for its mark on the root, set as
# it takes the display over. Placed without asking and with no title or
# border, a window lies exactly where it asks to.
start_twm() {
    # "fixed" is built into every X server; twm's default fonts may be missing.
    printf '%s\n' RandomPlacement NoTitle 'BorderWidth 0' 'TitleFont "fixed"' 'ResizeFont "fixed"' \
        'MenuFont "fixed"' 'IconFont "fixed"' 'IconManagerFont "fixed"' >"$twmrc"
    twm -f "$twmrc" >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 150); do
        xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q = && return
        sleep 0.1
    done
    fail "twm did not start"
}

# Waits until the screen's window alone is visible, then fails unless it
# covers the display and, under twm, twm manages it; sets window to its id.
expect_screen() {
    local rect
    window=$(wait_for_window "${titles[$1]}") || fail "no window titled ${titles[$1]}"
    wait_until_only_window "$window"
    rect=$(xdotool getwindowgeometry "$window" | awk '/Position:/ { p = $2 } /Geometry:/ { g = $2 } END { print p, g }')
    [ "$rect" = "0,0 $display_size" ] || fail "$1 lies at $rect, not 0,0 $display_size"
    if [ -n "${wm_pid:-}" ]; then
        xprop -id "$window" WM_STATE | grep -q "window state" || fail "twm does not manage $1"
    fi
}

# A screen, the label clicked on it, the screen it opens, and so on; the last
# label ends the program.
road=(Animals1 Далее Animals2 вбиблиотеку biblioteka Label3 Animals3 назад Animals2 назад Animals1 Выход)
walk_road() {
    local i
    start_quiz "$quiz"
    expect_screen "${road[0]}"
    for ((i = 0; i + 2 < ${#road[@]}; i += 2)); do
        click_control "$window" "${road[i]}" "${road[i + 1]}"
        expect_screen "${road[i + 2]}"
    done
    click_control "$window" "${road[i]}" "${road[i + 1]}"
    expect_clean_exit "${road[i + 1]} on ${road[i]}"
}

wmctrl -m >/dev/null 2>&1 && fail "a window manager runs"
walk_road
echo "ok: no window manager"
start_twm
walk_road
echo "ok: twm"
echo "PASS"

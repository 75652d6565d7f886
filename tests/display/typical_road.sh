#!/bin/bash
# A learner's typical road through the real executable, by real mouse clicks
# and key presses, each step checked on a picture of the window: Animals1
# answered rightly, checked and reset; on through Animals2, the library and
# Animals3, back to Animals1 with its answers kept; out by "Выход".
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"
assets="$(dirname "$0")/../../assets"

shots=$(mktemp -d)
echo "pictures of the window in $shots"

# Takes pictures of the window for up to two seconds, until one passes the
# check (given the picture's file first), so that a step has been drawn.
#     expect_picture WINDOW NAME CHECK [ARGUMENTS...]
expect_picture() {
    local window=$1 file="$shots/$2.png" check=$3
    shift 3
    for _ in $(seq 20); do
        screenshot "$window" "$file"
        ("$check" "$file" "$@") 2>/dev/null && break
        sleep 0.1
    done
    ("$check" "$file" "$@") || fail "in $file"
    [ "$(visible_quiz_windows)" = "$window" ] || fail "$2: windows $(visible_quiz_windows | tr '\n' ' ')are visible"
}

# What a verdict label's place shows in the picture: green, red, none (the
# frame's own colour alone) or unclear.
verdict_at() {
    local file=$1 label=$2 rect width height green red
    rect=$(control_rect Animals1 "$label") || return 1
    read -r _ _ width height <<<"$rect"
    green=$(count_colour "$file" "$rect" 00FF00)
    red=$(count_colour "$file" "$rect" FF0000)
    if [ "$(count_colour "$file" "$rect" 80FF80)" -eq $((width * height)) ]; then
        echo none
    elif [ "$green" -ge 20 ] && [ "$red" -eq 0 ]; then
        echo green
    elif [ "$red" -ge 20 ] && [ "$green" -eq 0 ]; then
        echo red
    else
        echo unclear
    fi
}

# Fails unless Animals1's verdict labels, in question order, show these.
#     has_verdicts FILE "V1 V2 V3 V4 V5"
has_verdicts() {
    local label verdict shown=""
    for label in Label1 Label2 Label3 Label4 Label7; do
        verdict=$(verdict_at "$1" "$label") || fail "no verdict label $label"
        shown+="$verdict "
    done
    [ "${shown% }" = "$2" ] || fail "the verdicts show \"${shown% }\", not \"$2\""
}

# Fails unless every point of a grid at least 3 pixels away from all the
# screen's controls shows the dark red background.
has_background() {
    local file=$1 screen=$2 width height x y i name left top w h format=""
    local -a lefts tops rights bottoms points colours
    while read -r name left top w h; do
        lefts+=($((left - 3))) tops+=($((top - 3))) rights+=($((left + w + 3))) bottoms+=($((top + h + 3)))
    done < <("$geometry" "$screen")
    read -r width height < <(identify -format '%w %h' "$file")
    for ((x = 4; x < width; x += 16)); do
        for ((y = 4; y < height; y += 16)); do
            for ((i = 0; i < ${#lefts[@]}; ++i)); do
                ((x > lefts[i] && x < rights[i] && y > tops[i] && y < bottoms[i])) && continue 2
            done
            points+=("$x,$y")
            format+="%[hex:p{$x,$y}] "
        done
    done
    [ "${#points[@]}" -gt 100 ] || fail "$screen: too few points away from the controls"
    read -r -a colours < <(convert "$file" -format "$format" info:)
    for i in "${!points[@]}"; do
        [ "${colours[i]}" = 800000 ] ||
            fail "$screen: the background at ${points[i]} is ${colours[i]}, not 800000"
    done
}

# Fails unless the library shows its background, its three pictures, each in
# its image control, and dark text on the green of its three text labels.
has_library() {
    local file=$1 image picture label rect left top width height inside difference
    has_background "$file" biblioteka
    for image in Image1:echidna Image2:kangaroo Image3:squirrel; do
        picture=${image#*:}
        image=${image%:*}
        read -r left top width height < <(control_rect biblioteka "$image") || fail "no control $image"
        # Inside its one-pixel border the picture is stretched to the control.
        inside="$((width - 2))x$((height - 2))"
        convert "$file" -crop "$inside+$((left + 1))+$((top + 1))" +repage "$shots/$image.png"
        convert "$assets/$picture.bmp" -resize "$inside!" "$shots/$picture.png"
        difference=$(compare -metric RMSE "$shots/$image.png" "$shots/$picture.png" null: 2>&1 |
            sed 's/.*(\(.*\))/\1/')
        awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' ||
            fail "$image does not show $picture.bmp (difference $difference)"
    done
    for label in библиотека1 Label5 Label6; do
        rect=$(control_rect biblioteka "$label") || fail "no control $label"
        read -r _ _ width height <<<"$rect"
        [ "$(count_colour "$file" "$rect" 00FF00)" -gt $((width * height / 2)) ] ||
            fail "$label is not green"
        [ "$(count_colour "$file" "$rect" 000000)" -gt 500 ] || fail "$label shows no text"
    done
}

start_window_manager
start_quiz_on_display "$quiz"
screen_width=$(xdpyinfo | awk '/dimensions:/ { sub("x.*", "", $2); print $2 }')
window_width=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { sub("x.*", "", $2); print $2 }')
[ "$window_width" = "$screen_width" ] || fail "the maximised window is $window_width pixels wide, not $screen_width"

expect_picture "$window" start has_verdicts "none none none none none"
has_background "$shots/start.png" Animals1

# The first option has the focus when the screen first shows.
xdotool key space
for option in Option6 Option9 Option11 Option14; do
    click_control "$window" Animals1 "$option"
done
click_control "$window" Animals1 Command1
expect_picture "$window" checked has_verdicts "green green green green green"

# The check button keeps the focus after its click; the reset button follows it.
xdotool key Tab space
expect_picture "$window" reset has_verdicts "none none none none none"

switch_screen "$window" Animals1 Далее Animals2
expect_picture "$window" marsupials has_background Animals2
switch_screen "$window" Animals2 вбиблиотеку biblioteka
expect_picture "$window" library has_library
switch_screen "$window" biblioteka Label3 Animals3
expect_picture "$window" placentals has_background Animals3
switch_screen "$window" Animals3 назад Animals2
switch_screen "$window" Animals2 назад Animals1

# Back on Animals1, its answers are still selected.
expect_picture "$window" back has_verdicts "none none none none none"
click_control "$window" Animals1 Command1
expect_picture "$window" rechecked has_verdicts "green green green green green"

click_control "$window" Animals1 Выход
expect_clean_exit "Выход"
rm -r "$shots"
echo "PASS"

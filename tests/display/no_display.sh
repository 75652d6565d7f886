#!/bin/bash
# Without an X11 display it can open, unset, empty or refusing the connection,
# the real executable says so in a line or two of its own and ends with code
# 1. Where Qt would not take its X11 platform alone, Qt handles it as ever.
set -u
quiz=$1
geometry=$2
. "$(dirname "$0")/display.sh"

# Qt picks its platform from these.
unset QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY
ulimit -c 0 # an abort leaves no core file

# A display that nobody serves.
number=987
while [ -e "/tmp/.X$number-lock" ] || xdpyinfo -display ":$number" >/dev/null 2>&1; do
    number=$((number + 1))
done

# One case a line: the environment as env's arguments, then what the quiz
# must say.
refusals=(
    "-u DISPLAY|дисплей не задан"
    "DISPLAY=|дисплей не задан"
    "DISPLAY=:$number|дисплей «:$number»"
    "QT_QPA_PLATFORM=xcb DISPLAY=:$number|дисплей «:$number»"
)
for refusal in "${refusals[@]}"; do
    settings=${refusal%|*}
    # shellcheck disable=SC2086 # one word per setting
    said=$(env $settings "$quiz" 2>&1 >/dev/null)
    code=$?
    [ "$code" -eq 1 ] || fail "$settings: exit code $code, not 1; it said: $said"
    [ "$(grep -vc '^mammals-quiz: ' <<<"$said")" -eq 0 ] || fail "$settings: not all its own: $said"
    [ "$(wc -l <<<"$said")" -le 2 ] || fail "$settings: more than two lines: $said"
    [[ $said == *"${refusal#*|}"* ]] || fail "$settings: \"$said\" does not say \"${refusal#*|}\""
    echo "ok: $settings: $said"
done

# Offscreen needs no display and runs until the timeout ends it; in a Wayland
# session Qt tries Wayland first, and says itself what fails.
for settings in "-u DISPLAY QT_QPA_PLATFORM=offscreen" "-u DISPLAY XDG_SESSION_TYPE=wayland"; do
    # shellcheck disable=SC2086 # one word per setting
    said=$(env $settings timeout 3 "$quiz" 2>&1 >/dev/null)
    code=$?
    if [ "$code" -eq 1 ] || [[ $said == *mammals-quiz:* ]]; then
        fail "$settings: code $code, it said: $said"
    fi
    echo "ok: $settings: code $code, left to Qt"
done
echo "PASS"

#!/bin/bash
# A seeded random walk of clicks and key presses over all four screens of the
# real executable, checked after every event (see soakdriver.cpp). Repeat a
# walk with the seed it prints: SOAK_SEED=... ctest -R soak
set -u
quiz=$1
geometry=$2
driver=$3
. "$(dirname "$0")/display.sh"

start_window_manager
"$driver" "$quiz"

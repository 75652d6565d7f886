#!/bin/bash
# Two clicks a few milliseconds apart across every kind of switch of the real
# executable leave exactly one screen visible (see burstdriver.cpp).
set -u
quiz=$1
geometry=$2
driver=$3
. "$(dirname "$0")/display.sh"

start_window_manager
"$driver" "$quiz"

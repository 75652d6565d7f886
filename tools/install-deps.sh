#!/bin/sh
# Installs the Debian packages that building and running the quiz need, and
# with --test those that its tests need too. Does nothing when all are there.
set -eu

packages="cmake g++ make qt6-base-dev fonts-wine fonts-liberation fonts-dejavu-core"
packages="$packages libxkbcommon-dev" # else Qt's CMake files report it missing
packages="$packages libxcb1-dev" # the toolkit's own questions to the X server
if [ "${1:-}" = "--test" ]; then
    packages="$packages xvfb xauth openbox twm xdotool wmctrl imagemagick x11-utils"
    packages="$packages valgrind"
    packages="$packages desktop-file-utils appstream" # the desktop entry's and metainfo's validators
    packages="$packages libx11-dev libxtst-dev libxdamage-dev" # the soak's driver, the benchmark's probe
fi

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "mammals-quiz: missing Debian packages:$missing; install them as root with: apt-get install$missing" >&2
        exit 1
    fi
    sudo="sudo"
fi
echo "Installing:$missing"
$sudo apt-get update
# shellcheck disable=SC2086 # one word per package
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing

#!/bin/bash
# Configures and builds the project in a directory, a release build unless
# the options say otherwise:
#     tools/build.sh DIR [CMAKE_OPTION...]
# It configures only a new directory or one whose options have changed, and
# leaves out make's lines on targets already up to date, so that a build with
# nothing to do prints nothing.
set -euo pipefail
dir=$1
shift
options="-DCMAKE_BUILD_TYPE=Release $*"
stamp=$dir/build-options
if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$options" ]; then
    rm -f "$stamp"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
    echo "$options" >"$stamp"
fi
cmake --build "$dir" -j "$(nproc)" 2>&1 |
    sed -e '/\] Built target /d' -e '/\] Automatic MOC and UIC for target /d' \
        -e '/: Entering directory /d' -e '/: Leaving directory /d'

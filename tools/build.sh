#!/bin/sh
# Configures and builds the project in a directory, a release build unless
# the options say otherwise:
#     tools/build.sh DIR [CMAKE_OPTION...]
set -eu
dir=$1
shift
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$dir" -j "$(nproc)"

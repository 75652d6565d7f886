#!/bin/sh
# Installs what is missing, builds the quiz and starts it.
set -eu
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh build -DBUILD_TESTING=OFF
exec ./build/mammals-quiz

#!/bin/sh
# Installs what is missing, builds, and measures the quiz on this machine.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh --test
./tools/build.sh build-tests -DBUILD_TESTING=ON
xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench.sh build-tests

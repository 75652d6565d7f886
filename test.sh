#!/bin/sh
# Installs what is missing, test tools included, builds and runs every test;
# then builds it all again with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the tests there too.
set -eu
cd "$(dirname "$0")"
./tools/install-deps.sh --test
./tools/build.sh build-tests -DBUILD_TESTING=ON
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
./tools/build.sh build-sanitize -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAMMALS_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

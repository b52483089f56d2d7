#!/usr/bin/env bash
# Makes the Debian package of the program in build-package/: the program, its desktop entry and
# its icon. BUILD_DIR may be given in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
build="${BUILD_DIR:-build-package}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)

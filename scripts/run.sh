#!/usr/bin/env bash
# Installs what is needed, builds the program with its sample data and starts it on the
# program folder the build lays out (build/program).
# Usage: scripts/run.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
exec "$build/program/tarvelingdex"

#!/usr/bin/env bash
# Installs every Debian package the build, the program, the tests and the benchmarks need.
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev-tools
    libicu-dev libshp-dev mdbtools-dev
    libgtest-dev libgmock-dev
    libbenchmark-dev libsqlite3-dev sqlite3 time
    clang
    xvfb xauth xdotool
)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"

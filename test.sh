#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
# Needs no display, graphics card or sound card.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
tools/format.sh --check
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)"

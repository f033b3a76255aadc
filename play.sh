#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh play
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build --preset release --target goldmaster
exec build/release/goldmaster

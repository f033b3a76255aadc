#!/usr/bin/env bash
# A short reckless run of the play tester built with the address and undefined-behaviour sanitizers: only the
# play tester and what it links are built in that tree, so the run stays within the time of the whole suite.
set -euo pipefail
source="$1"
cd "$source"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target playtest assets
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
build/sanitize/playtest play --seed 5 --minutes 12 --reckless

#!/usr/bin/env bash
# A short reckless run of the play tester built with the address and undefined-behaviour sanitizers: only the
# play tester and what it links are built in that tree, so the run stays within the time of the whole suite.
set -euo pipefail
source="$1"
cd "$source"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target playtest assets
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
# This seed resets its progress on the way, so the run also shows a game finished and sold after a reset.
played=$(build/sanitize/playtest play --seed 1 --minutes 12 --reckless)
echo "$played"
grep -q "discs sold after the reset" <<<"$played"

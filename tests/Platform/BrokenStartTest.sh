#!/usr/bin/env bash
# Starts copies of the game beside broken data, and once without a display: each must say what is wrong in
# one line that names it, and exit with a failure. Usage: BrokenStartTest.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
data="$(dirname "$program")/data"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Usage: expect NAME TEXT SETUP [ENV OPTION...]: a fresh copy of the program and its data, broken by SETUP
# and started through env with those options, must fail with one line that holds TEXT.
expect() {
    local name=$1 text=$2 setup=$3
    shift 3
    local folder="$scratch/$name"
    mkdir -p "$folder/home"
    mkdir -m 700 "$folder/run"
    cp "$program" "$folder/goldmaster"
    cp -r "$data" "$folder/data"
    (cd "$folder" && eval "$setup")
    sleep 0.01
    touch "$folder/started"
    local status=0
    # As in a desktop session, which always has a folder for its sockets.
    timeout 20 env "$@" XDG_RUNTIME_DIR="$folder/run" HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" \
        "$folder/goldmaster" 2>"$folder/stderr" || status=$?
    local lines
    lines=$(wc -l <"$folder/stderr")
    if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$text" "$folder/stderr"; then
        echo "FAILED: $name: exit status $status and $lines lines, not one naming \"$text\":" >&2
        sed 's/^/  /' "$folder/stderr" >&2
        failures=$((failures + 1))
    fi
}

expect malformed-settings "data/settings.json" 'printf "{\"host\": " >data/settings.json'
expect settings-not-texts "data/settings.json" 'printf "{\"host\": 8}" >data/settings.json'
expect missing-texts "data/texts.db" 'rm data/texts.db'
expect missing-sprites "data/sprites.png" 'rm data/sprites.png'
expect no-data "no-data/data/" 'rm -r data'
# No desktop to open a window on. The data is whole, so only the display can be to blame.
expect no-display "display" ':' -u DISPLAY -u WAYLAND_DISPLAY
expect display-gone "display" ':' DISPLAY=:999

# Nothing was written beside the program.
for folder in "$scratch"/*; do
    if [ -d "$folder/data" ] && [ -n "$(find "$folder/data" -newer "$folder/started")" ]; then
        echo "FAILED: something was written into $folder/data" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]

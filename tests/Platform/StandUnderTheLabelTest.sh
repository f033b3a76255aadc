#!/usr/bin/env bash
# A new player in a real window on a virtual display: closes the first card, walks by the arrow keys to under
# the label of the sign that the card's arrow points at, lets go and waits. The desk must be bought for its
# price, 1,400 of the 1,700 coins. Usage: StandUnderTheLabelTest.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/VirtualDisplay.sh"

mkdir -p "$scratch/home"
cd "$scratch"
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" SDL_AUDIODRIVER=dummy "$program" 2>"$scratch/stderr" &
game=$!
pids+=($game)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gold Master$' | head -n1) ||
    fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"

save="$scratch/home/data/goldmaster/metrics.bytes"
read_save() { sqlite3 "file:$save?mode=ro" "$1" 2>/dev/null || true; }
# Waits as long as a busy machine may need for the save to answer `query` with `want`.
wait_for() {
    local query=$1 want=$2 seconds=$3
    for _ in $(seq $((seconds * 5))); do
        [ "$(read_save "$query")" = "$want" ] && return 0
        sleep 0.2
    done
    return 1
}

# The first card has come once the saved step has moved on to 2; its button sits low in the middle.
wait_for "SELECT number FROM Variables WHERE name = 'tutorial_step'" 2 90 || fail "the first card never came"
sleep 1.5  # the card's opening
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 88 / 100)) click 1
sleep 1.5  # its closing

# From the doors, left along the front of the room and up to under the label, the arrow over it; then the
# keys are let go.
xdotool keydown Left sleep 0.9 keyup Left
sleep 0.3
xdotool keydown Up sleep 1.1 keyup Up
kill -0 "$game" 2>/dev/null || fail "the game ended while it was played"

wait_for "SELECT count(*) FROM workers WHERE id = 1" 1 60 || fail "standing under the label bought nothing"
wait_for "SELECT number FROM Variables WHERE name = 'money'" 300 30 ||
    fail "the desk took $(read_save "SELECT number FROM Variables WHERE name = 'money'") coins short of 300 left"
echo "Under the label the coder's desk was bought, and 300 coins are left"

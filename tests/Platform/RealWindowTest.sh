#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, clicks, drags and types in it, looks at what it
# drew, and asks it to close as the desktop does at logout. Usage: RealWindowTest.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/VirtualDisplay.sh"

# A home of its own, so that nothing of the user's is read or written, and a working folder far from the
# program's.
mkdir -p "$scratch/home"
touch "$scratch/started"
cd "$scratch"
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" "$program" 2>"$scratch/stderr" &
game=$!
pids+=($game)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gold Master$' | head -n1) ||
    fail "no window appeared"
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
# Portrait, about 85% of the display's height.
[ "$height" -gt "$width" ] && [ "$height" -ge 800 ] && [ "$height" -le 900 ] ||
    fail "the window is ${width}x$height on a display 1024 high"

# The window's pixels as lines of hex, one a pixel. The dump's header says where its pixels start; each is
# four bytes in the display's own order.
dump() {
    xwd -id "$window" -silent >"$scratch/window.xwd"
    field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N4 "$scratch/window.xwd" | tr -d ' '; }
    od -An -v -tx1 -w4 -j $(($(field 0) + $(field 19) * 12)) "$scratch/window.xwd" >"$1"
}

xdotool windowfocus --sync "$window"
# The office comes after the loading screen; a busy machine may take a while to get there.
colours=0
for _ in $(seq 60); do
    sleep 0.5
    dump "$scratch/before"
    colours=$(sort -u "$scratch/before" | wc -l)
    [ "$colours" -lt 500 ] || break
done
[ "$colours" -ge 500 ] || fail "the window shows only $colours colours, not a drawn office"
sleep 2  # past the loading screen's fade
dump "$scratch/before"

# Holding a key walks the player, and the camera follows, so the whole picture moves.
xdotool keydown Up sleep 2 keyup Up
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended while it was played"
dump "$scratch/after"
changed=$(paste -d' ' "$scratch/before" "$scratch/after" | awk '$1$2$3 != $5$6$7' | wc -l)
pixels=$(wc -l <"$scratch/before")
[ $((changed * 4)) -ge "$pixels" ] || fail "walking changed only $changed of $pixels pixels"

xdotool mousemove --window "$window" 100 300 click 1
xdotool mousemove --window "$window" 200 600 mousedown 1 mousemove --window "$window" 260 500 \
    mousemove --window "$window" 300 400 mouseup 1
xdotool key --delay 30 Right d w Up BackSpace Return
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game ended while it was played"

# The system's request to close, as at logout, is the same as closing the window.
kill -TERM "$game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
# The log is on the error stream and, line for line, in the save's folder; it holds no warning or error.
log="$scratch/home/data/goldmaster/goldmaster.log"
grep -qF "Loading completed" "$scratch/stderr" || fail "the game's log does not tell of the office's loading"
! grep -qE '^(Warning|Error): ' "$scratch/stderr" || fail "the game logged a warning or an error"
cmp -s "$scratch/stderr" "$log" || fail "the log in the data folder differs from the error stream"
[ -f "$scratch/home/data/goldmaster/installation" ] || fail "the game kept nothing in its data folder"
[ -z "$(find "$(dirname "$program")/data" -newer "$scratch/started")" ] || fail "the game wrote beside itself"
echo "The game drew ${width}x$height and closed cleanly"

# A driver that offers less than OpenGL ES 3.0 ends the game with one line that says so.
status=0
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" MESA_GLES_VERSION_OVERRIDE=2.0 timeout 20 "$program" \
    2>"$scratch/stderr" || status=$?
[ "$status" -ne 0 ] && [ "$(wc -l <"$scratch/stderr")" -eq 1 ] && grep -q "OpenGL ES 3.0" "$scratch/stderr" ||
    fail "with too old a GL the game exited with $status"
# Each launch begins the log anew.
cmp -s "$scratch/stderr" "$log" || fail "the second launch's log holds more than that launch said"
echo "Without OpenGL ES 3.0 the game said: $(cat "$scratch/stderr")"

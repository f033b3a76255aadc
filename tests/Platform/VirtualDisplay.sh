# Sourced by the tests that play the game in a real window: a scratch folder that is removed at the end,
# `fail`, which also shows what the game said, and a virtual display of its own in DISPLAY. The game's
# process goes into `pids`, so that it ends with the test.
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    [ -s "$scratch/stderr" ] && sed 's/^/  the game said: /' "$scratch/stderr" >&2
    exit 1
}

# The virtual display picks a free number itself and writes it down once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(head -n1 "$scratch/display")"

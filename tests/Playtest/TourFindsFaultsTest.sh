#!/usr/bin/env bash
# Runs the play tester's tour beside texts spoiled on purpose: a label far too long for its box and a letter
# that the font lacks. The tour must fail, and name both with the picture they showed in.
# Usage: TourFindsFaultsTest.sh PLAYTEST
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/playtest"
cp -r "$(dirname "$program")/data" "$scratch/data"
sqlite3 "$scratch/data/texts.db" \
    "UPDATE Generic SET English = 'Got it, boss, and every other word that a button could never hold' WHERE key = 'tutorial_ok';
     UPDATE Generic SET English = 'Staff ☃' WHERE key = 'main_staff';"

status=0
"$scratch/playtest" tour "$scratch/pictures" >"$scratch/out" 2>&1 || status=$?
failed=0
if [ "$status" -ne 1 ]; then
    echo "FAILED: the tour exited with $status, not 1" >&2
    failed=1
fi
for fault in 'Text too long for its box: .*"Got it, boss, and every other word' \
    'Logged: No glyph in the font for U\+2603'; do
    if ! grep -qE "^FAIL [0-9]+-[a-z-]+: $fault" "$scratch/out"; then
        echo "FAILED: the tour did not report: $fault" >&2
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    sed 's/^/  /' "$scratch/out" >&2
    exit 1
fi

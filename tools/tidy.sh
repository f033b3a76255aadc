#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources in the release build's compile database,
# and fails if it reports anything. Folders given limit it to those (default: the game and all its tools),
# e.g.
#   tools/tidy.sh src/Engine src/Platform
# Configure the release preset first; with --fix it applies the fixes that the checks offer.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || tools/setup.sh tidy
database=build/release
[ -f "$database/compile_commands.json" ] || cmake --preset release >/dev/null

fix=()
if [ "${1:-}" = --fix ]; then
    fix=(-fix -format)
    shift
fi
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tools)

# One pattern for the files to check and one for the headers that they report on.
root=$(pwd)
pattern="^$root/($(IFS='|'; echo "${folders[*]}"))/"
# The build passes GCC's own warning switches, which clang does not know.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$database" -j "${JOBS:-$(nproc)}" "${fix[@]}" -header-filter="$pattern" \
    -extra-arg=-Wno-unknown-warning-option "$pattern" >"$log" 2>&1 || status=$?
# Only the findings, without clang-tidy's counts of what it left out.
grep -v -e ' generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' -e '^Use -system-headers' -e '^clang-tidy-[0-9]* ' \
    "$log" || true
exit "$status"

#!/usr/bin/env bash
# Formats every source file; with --check it only reports the ones that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"

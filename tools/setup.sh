#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. "play" needs the first list, "test" the second too, and
# "tidy" clang-tidy besides.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    librecast-dev libbullet-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libnotify-dev
    fonts-inter fonts-noto-color-emoji librsvg2-bin
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox
    libgtest-dev libgmock-dev
)
case "${1:-play}" in
    test) packages+=(clang-format xvfb xauth xdotool x11-apps sqlite3) ;;
    tidy) packages+=(clang-format clang-tidy) ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Gold Master needs these packages and installs them now: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

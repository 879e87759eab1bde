#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, and only those that are missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    zlib1g-dev
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n fonts-liberation2
    desktop-file-utils
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    poppler-utils
    dpkg-dev lintian appstream man-db
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the demo and the tests need; does nothing when all are there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libqt6sql6-sqlite
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth openbox xdotool imagemagick hyperfine x11-xserver-utils
    xserver-xorg-core xserver-xorg-video-dummy
    weston sway mutter xwayland qt6-wayland util-linux iproute2
    at-spi2-core python3-pyatspi dbus-x11 qtkeychain-qt6-dev gnome-keyring
    fonts-dejavu-core fonts-liberation2
    qstat python3 x11-utils
    xdg-utils
    dpkg-dev fakeroot lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

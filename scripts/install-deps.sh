#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: "play" (build and run the game),
# "test" (build everything and run every test) or "assets" (regenerate the assets). Uses sudo when
# not root.
set -euo pipefail

play_packages=(cmake ninja-build g++ libsfml-dev libopenal-dev libfreetype-dev libx11-dev)
# The install and package tests validate the desktop files and the manual page, and build the .deb
# and check it with lintian; clang builds the fuzz target; the end-to-end tests play on desktops
# with real window managers (openbox, and GNOME's mutter on Xwayland in a D-Bus session of its
# own) and listen through a real sound server, and take their screenshots through X's shared memory;
# tesseract reads those screenshots as a player's eye.
test_packages=("${play_packages[@]}" googletest libgtest-dev libbenchmark-dev
               tesseract-ocr tesseract-ocr-eng
               libxext-dev xvfb xauth xdotool openbox mutter xwayland dbus pulseaudio pulseaudio-utils
               desktop-file-utils appstream dpkg-dev lintian man-db clang libclang-rt-14-dev)
# The generator's fonts: Roboto Condensed is the game's, DejaVu Sans Bold sets the end images.
asset_packages=("${play_packages[@]}" fonts-roboto-unhinted fonts-dejavu-core)

case "${1:-}" in
  play) wanted=("${play_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  assets) wanted=("${asset_packages[@]}") ;;
  *) echo "usage: $0 play|test|assets" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" > /dev/null

#!/usr/bin/env bash
# Regenerates img/, font/ and song/ from our own generator and Debian's DejaVu font.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fonts=/usr/share/fonts/truetype/dejavu

cmake -S "$root" -B "$root/build/tools" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZYMORA_TESTS=OFF -DZYMORA_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build/tools" --target make_assets > /dev/null
mkdir -p "$root/img" "$root/font" "$root/song"
"$root/build/tools/tools/make_assets" "$root" "$fonts"

# The game's font is DejaVu Sans, stored under the name the game opens.
cp "$fonts/DejaVuSans.ttf" "$root/font/trebuc.ttf"
cp /usr/share/doc/fonts-dejavu-core/copyright "$root/font/LICENSE"
echo "assets written to $root/img, $root/font and $root/song"

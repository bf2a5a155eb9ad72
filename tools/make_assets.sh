#!/usr/bin/env bash
# Regenerates img/, font/ and song/ from our own generator and a font from Debian: Roboto
# Condensed (fonts-roboto-unhinted, Apache 2.0), narrow enough for the score's corner.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" assets
fonts=/usr/share/fonts/truetype/roboto/unhinted

cmake -S "$root" -B "$root/build/tools" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZYMORA_TESTS=OFF -DZYMORA_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build/tools" --target make_assets > /dev/null
mkdir -p "$root/img" "$root/font" "$root/song" "$root/docs" "$root/desktop"
"$root/build/tools/tools/make_assets" "$root" "$fonts/RobotoCondensed-Regular.ttf" \
    "$fonts/RobotoCondensed-Bold.ttf"

# The game opens its font under this name, whatever the font is.
cp "$fonts/RobotoCondensed-Regular.ttf" "$root/font/trebuc.ttf"
cp "$fonts/RobotoCondensed-Bold.ttf" "$root/font/bold.ttf"
cp /usr/share/doc/fonts-roboto-unhinted/copyright "$root/font/LICENSE"
echo "assets written to $root/img, $root/font, $root/song, $root/docs and $root/desktop"

#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it from the repository root,
# where its img/, font/ and song/ folders are, with this script's arguments (say --seed 42).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZYMORA_TESTS=OFF -DZYMORA_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build/release" --target zymora
cd "$root"
exec ./build/release/zymora "$@"

#!/usr/bin/env bash
# Makes the regression suite of real games again, tests/replays: each a play-through played by a
# script of commands (tools/replays), and expected.txt with the line zymora --check gives for
# each. Run it when a rule changes on purpose: the changed recordings and lines show in review.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build/tools" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZYMORA_TESTS=OFF -DZYMORA_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build/tools" --target make_replays > /dev/null
mkdir -p "$root/tests/replays"
"$root/build/tools/tools/make_replays" "$root"

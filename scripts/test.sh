#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: once in a Release build
# and once built with the address and undefined-behaviour sanitizers; then fuzzes the outline
# parser for a minute. Within a build the tests run side by side, each test that needs a display
# on one of its own (scripts/with-displays.sh); the few that measure the machine's time or change
# its package database run alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
source "$root/scripts/builds.sh"

# Most tests wait on X, a window manager or the clock more than they compute: more of them than
# there are cores keep the cores busy.
jobs=$(($(nproc) + 2))
status=0
for build in "${test_builds[@]}"; do
  echo "== $build build"
  build_for_tests "$build"
  echo "== $build tests"
  # A test that fails once fails the build: one that passes only sometimes is a fault to mend, and
  # scripts/soak-tests.sh finds it.
  "$root/scripts/with-displays.sh" "$jobs" bash -c \
    'ctest --test-dir "$0" --output-on-failure -j "$1" --resource-spec-file "$ZYMORA_DISPLAYS"' \
    "$(test_build_dir "$build")" "$jobs" || status=1
done

# The outline parser and the hit tests under libFuzzer for a minute, built with clang: any input
# that overflows, crashes or disagrees with the reference fails the run and is kept in the folder.
if command -v clang++ > /dev/null; then
  dir="$root/build/test-fuzz"
  echo "== fuzz"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYMORA_FUZZ=ON -DZYMORA_TESTS=OFF \
        -DZYMORA_BENCHMARKS=OFF -DZYMORA_TOOLS=OFF > /dev/null
  cmake --build "$dir" --target outline_fuzz
  mkdir -p "$dir/corpus"
  cp "$root"/tests/fuzz/seeds/* "$dir/corpus/"
  (cd "$dir" && ./outline_fuzz -max_total_time=60 -print_final_stats=1 corpus) || status=1
fi
exit $status

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: once in a Release build
# and once built with the address and undefined-behaviour sanitizers; then fuzzes the outline
# parser for a minute. Tests that draw run under a virtual display larger than the window (SFML
# centres new windows by a formula that pushes a 768-high window half off a 768-high screen when
# no window manager runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

# -noreset: by default Xvfb resets whenever its last client leaves, as it does between two test
# processes, and refuses connections while it does; SFML aborts when it cannot connect.
display=(xvfb-run -a -s "-screen 0 1920x1400x24 -noreset")
status=0
for build in release sanitize; do
  dir="$root/build/test-$build"
  if [ "$build" = release ]; then
    options=(-DCMAKE_BUILD_TYPE=Release)
  else
    options=(-DCMAKE_BUILD_TYPE=Debug -DZYMORA_SANITIZE=ON -DZYMORA_BENCHMARKS=OFF)
  fi
  echo "== $build build"
  cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" > /dev/null
  cmake --build "$dir"
  echo "== $build tests"
  # A test that fails once fails the build: one that passes only sometimes is a fault to mend, and
  # scripts/soak-tests.sh finds it.
  "${display[@]}" ctest --test-dir "$dir" --output-on-failure -j2 || status=1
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

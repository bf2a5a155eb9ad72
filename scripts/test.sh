#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: once in a Release build
# and once built with the address and undefined-behaviour sanitizers; then fuzzes the outline
# parser for a minute. Tests that draw run under a virtual display larger than the window (SFML
# centres new windows by a formula that pushes a 768-high window half off a 768-high screen when
# no window manager runs).
#
# The Release tests run while the sanitizer build compiles, and the fuzzer while the sanitizer
# tests run: scripts/soak-tests.sh shows the tests pass under such load, and it saves minutes.
# Each background job's output is shown whole once it is done.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

# -noreset: by default Xvfb resets whenever its last client leaves, as it does between two test
# processes, and refuses connections while it does; SFML aborts when it cannot connect.
display=(xvfb-run -a -s "-screen 0 1920x1400x24 -noreset")
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

configure() {
  local dir="$root/build/test-$1"
  if [ "$1" = release ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  else
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZYMORA_SANITIZE=ON \
          -DZYMORA_BENCHMARKS=OFF > /dev/null
  fi
}

# A test that fails once fails the build: one that passes only sometimes is a fault to mend, and
# scripts/soak-tests.sh finds it.
run_tests() {
  "${display[@]}" ctest --test-dir "$root/build/test-$1" --output-on-failure -j2
}

# The outline parser and the hit tests under libFuzzer for a minute, built with clang: any input
# that overflows, crashes or disagrees with the reference fails the run and is kept in the folder.
fuzz() {
  local dir="$root/build/test-fuzz"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYMORA_FUZZ=ON -DZYMORA_TESTS=OFF \
        -DZYMORA_BENCHMARKS=OFF -DZYMORA_TOOLS=OFF > /dev/null
  cmake --build "$dir" --target outline_fuzz
  mkdir -p "$dir/corpus"
  cp "$root"/tests/fuzz/seeds/* "$dir/corpus/"
  (cd "$dir" && ./outline_fuzz -max_total_time=60 -print_final_stats=1 corpus)
}

status=0
echo "== release build"
configure release
cmake --build "$root/build/test-release"

echo "== release tests, while the sanitizer build compiles"
run_tests release > "$logs/release.log" 2>&1 &
release_tests=$!
configure sanitize
cmake --build "$root/build/test-sanitize" || status=1
wait "$release_tests" || status=1
cat "$logs/release.log"

echo "== sanitizer tests, while the fuzzer runs"
fuzz_job=""
if command -v clang++ > /dev/null; then
  fuzz > "$logs/fuzz.log" 2>&1 &
  fuzz_job=$!
fi
run_tests sanitize || status=1
if [ -n "$fuzz_job" ]; then
  echo "== fuzz"
  wait "$fuzz_job" || status=1
  tail -n 25 "$logs/fuzz.log"
fi
exit $status

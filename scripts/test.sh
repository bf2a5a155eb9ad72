#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests twice: once in a Release build
# and once built with the address and undefined-behaviour sanitizers (where the end-to-end tests
# that only add what the desktop or the text reader does to the game's paths are left out, see
# tests/CMakeLists.txt); and fuzzes the outline parser
# and the recording reader for 20 seconds each. Within a build the tests run side by side, each
# test that needs a display on one of its own (scripts/with-displays.sh). Most tests wait on X, a
# window manager or the clock more than they compute, so the sanitizer build and the fuzzers are
# built while the Release tests run, and the fuzzers run beside the sanitizer tests, all with the
# lower priority. The two tests that measure the time the game spends run last, alone, with nothing
# else on the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
source "$root/scripts/builds.sh"

# More tests at once than there are cores keeps the cores busy.
jobs=$(($(nproc) + 2))
logs="$root/build/test-logs"
mkdir -p "$logs"
status=0

# The machine's CPU seconds so far, all cores, every process: what the run costs beside its time.
cpu_seconds() {
  awk -v tick="$(getconf CLK_TCK)" '/^cpu /{print int(($2+$3+$4+$7+$8)/tick)}' /proc/stat
}
cpu_start=$(cpu_seconds)

# Each phase's start, with the seconds and the CPU seconds since the command began: where the time
# goes.
phase() {
  echo "== $* (at ${SECONDS} s, $(($(cpu_seconds) - cpu_start)) CPU-s)"
}

# Runs the build's tests that ctest's further arguments choose, on displays of their own. A test
# that fails once fails the run: one that passes only sometimes is a fault to mend, and
# scripts/soak-tests.sh finds it.
run_tests() {
  local dir
  dir=$(test_build_dir "$1")
  shift
  "$root/scripts/with-displays.sh" "$jobs" bash -c \
    'ctest --test-dir "$0" --output-on-failure -j "$1" --resource-spec-file "$ZYMORA_DISPLAYS" \
       "${@:2}"' "$dir" "$jobs" "$@"
}

# Its output once it is done, so that it does not run through the tests'.
finish_background() {
  local pid=$1 log=$2 what=$3
  if wait "$pid"; then
    tail -n 12 "$log"
  else
    cat "$log"
    echo "== $what failed"
    status=1
    return 1
  fi
}

# The outline parser with the hit tests, and the recording reader with the check, under libFuzzer,
# built with clang: any input that overflows, crashes or disagrees with the reference fails the run
# and is kept in the folder. Built while the Release tests run, and run for 20 seconds each beside
# the sanitizer tests.
fuzz_dir="$root/build/test-fuzz"
build_fuzzers() {
  cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYMORA_FUZZ=ON -DZYMORA_TESTS=OFF \
        -DZYMORA_BENCHMARKS=OFF -DZYMORA_TOOLS=OFF > /dev/null
  cmake --build "$fuzz_dir" --target outline_fuzz replay_fuzz
}
run_fuzzers() {
  mkdir -p "$fuzz_dir/corpus" "$fuzz_dir/replay-corpus"
  cp "$root"/tests/fuzz/seeds/* "$fuzz_dir/corpus/"
  cp "$root"/tests/fuzz/replay-seeds/* "$fuzz_dir/replay-corpus/"
  (cd "$fuzz_dir" && ./outline_fuzz -max_total_time=20 -print_final_stats=1 corpus)
  (cd "$fuzz_dir" && ./replay_fuzz -max_total_time=20 -max_len=4096 -print_final_stats=1 \
     replay-corpus)
}
export -f build_fuzzers run_fuzzers
export root fuzz_dir
# The install step brings clang: without it the fuzzers cannot run, and that is a failure, not a
# skip.
fuzzing=yes
if ! command -v clang++ > /dev/null; then
  echo "== clang++ is missing: the fuzzers cannot be built"
  fuzzing=""
  status=1
fi

phase "release build"
build_for_tests release

phase "release tests, and the sanitizer build and the fuzzers' beside them"
(nice -n 10 bash -c "source '$root/scripts/builds.sh'; root='$root'; build_for_tests sanitize") \
  > "$logs/sanitize-build.log" 2>&1 &
builder=$!
if [ -n "$fuzzing" ]; then
  (nice -n 10 bash -c build_fuzzers) > "$logs/fuzz-build.log" 2>&1 &
  fuzz_builder=$!
fi
run_tests release -LE alone || status=1
finish_background "$builder" "$logs/sanitize-build.log" "the sanitizer build" || true
if [ -n "$fuzzing" ]; then
  finish_background "$fuzz_builder" "$logs/fuzz-build.log" "the fuzzers' build" || fuzzing=""
fi

phase "sanitizer tests, and the fuzzers beside them"
if [ -n "$fuzzing" ]; then
  (nice -n 10 bash -c run_fuzzers) > "$logs/fuzz.log" 2>&1 &
  fuzzer=$!
fi
run_tests sanitize -LE alone || status=1
if [ -n "$fuzzing" ]; then
  finish_background "$fuzzer" "$logs/fuzz.log" "fuzzing" || true
fi

phase "the tests that measure the game's time, alone"
for build in "${test_builds[@]}"; do
  run_tests "$build" -L alone || status=1
done
phase "done"
exit $status

#!/usr/bin/env bash
# Runs the tests that talk to the X server or to other processes (those labelled "display", and
# the two labelled "alone") N times in both builds, and prints how often each one failed. Each build's tests run side by side
# as the test command runs them, and both builds' runs go at once, each with displays of its own,
# so every run is under load on purpose: a test that passes only when the machine is idle shows
# up here before it fails someone else's CI.
#
#   bash scripts/soak-tests.sh 10
#
# A developer's tool, not part of the test command. Builds what is missing first, as the test
# command does; SOAK_FILTER=regex runs only the tests whose names match, SOAK_EXCLUDE=regex leaves
# out those that match (say the long computations that never wait on anything).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
filter=${SOAK_FILTER:-.}
exclude=${SOAK_EXCLUDE:-^$}
"$root/scripts/install-deps.sh" test
source "$root/scripts/builds.sh"
for build in "${test_builds[@]}"; do
  build_for_tests "$build" > /dev/null
done

# As many at once as the test command runs.
jobs=$(($(nproc) + 2))
# Every run's output stays here, the failures' included (with their runs' pictures), to read
# afterwards.
logs="$root/build/soak-logs"
rm -rf "$logs"
mkdir -p "$logs"
for ((run = 1; run <= runs; ++run)); do
  for build in "${test_builds[@]}"; do
    "$root/scripts/with-displays.sh" "$jobs" bash -c \
      'ctest --test-dir "$0" -L "display|alone" -R "$1" -E "$2" -j "$3" --output-on-failure \
         --resource-spec-file "$ZYMORA_DISPLAYS"' \
      "$(test_build_dir "$build")" "$filter" "$exclude" "$jobs" > "$logs/$build-$run.log" 2>&1 &
  done
  wait || true
  for build in "${test_builds[@]}"; do
    # The run's failures, one name a line, from ctest's closing list.
    sed -n '/The following tests FAILED:/,$p' "$logs/$build-$run.log" |
      sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' > "$logs/$build-$run.failed"
    total=$(grep -c 'Test *#' "$logs/$build-$run.log" || true)
    # The next run writes its pictures over these: a failed run's are kept for its reader.
    if [ -s "$logs/$build-$run.failed" ] && [ -d "$(test_build_dir "$build")/screenshots" ]; then
      cp -rp "$(test_build_dir "$build")/screenshots" "$logs/$build-$run-screenshots"
    fi
    echo "run $run, $build: $(wc -l < "$logs/$build-$run.failed") of $total failed"
  done
done

echo
echo "failures over $runs runs (test, ${test_builds[*]}); the runs' output is in $logs:"
all=$(cat "$logs"/*.failed | sort -u)
if [ -z "$all" ]; then
  echo "  none"
  exit 0
fi
while IFS= read -r test; do
  counts=()
  for build in "${test_builds[@]}"; do
    counts+=("$(cat "$logs"/"$build"-*.failed | grep -cxF "$test" || true)")
  done
  echo "  $test: ${counts[*]}"
done <<< "$all"
exit 1

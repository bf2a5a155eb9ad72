#!/usr/bin/env bash
# Runs the tests that talk to the X server or to other processes (those labelled "display") N
# times in both builds, and prints how often each one failed. Both builds' runs go at once, each
# on its own virtual display, so every run is under load on purpose: a test that passes only when
# the machine is idle shows up here before it fails someone else's CI.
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

for build in release sanitize; do
  dir="$root/build/test-$build"
  if [ "$build" = release ]; then
    options=(-DCMAKE_BUILD_TYPE=Release)
  else
    options=(-DCMAKE_BUILD_TYPE=Debug -DZYMORA_SANITIZE=ON -DZYMORA_BENCHMARKS=OFF)
  fi
  cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" > /dev/null
  cmake --build "$dir" > /dev/null
done

# Every run's output stays here, the failures' included, to read afterwards.
logs="$root/build/soak-logs"
rm -rf "$logs"
mkdir -p "$logs"
for ((run = 1; run <= runs; ++run)); do
  for build in release sanitize; do
    # Display numbers far apart, so the two xvfb-run -a never pick the same free one at once.
    first_display=$([ "$build" = release ] && echo 110 || echo 140)
    xvfb-run -a -n "$first_display" -s "-screen 0 1920x1400x24 -noreset" \
      ctest --test-dir "$root/build/test-$build" -L display -R "$filter" -E "$exclude" -j2 --output-on-failure \
      > "$logs/$build-$run.log" 2>&1 &
  done
  wait || true
  for build in release sanitize; do
    # The run's failures, one name a line, from ctest's closing list.
    sed -n '/The following tests FAILED:/,$p' "$logs/$build-$run.log" |
      sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' > "$logs/$build-$run.failed"
    total=$(grep -c 'Test *#' "$logs/$build-$run.log" || true)
    echo "run $run, $build: $(wc -l < "$logs/$build-$run.failed") of $total failed"
  done
done

echo
echo "failures over $runs runs (test, release, sanitize); the runs' output is in $logs:"
all=$(cat "$logs"/*.failed | sort -u)
if [ -z "$all" ]; then
  echo "  none"
  exit 0
fi
while IFS= read -r test; do
  counts=()
  for build in release sanitize; do
    counts+=("$(cat "$logs"/$build-*.failed | grep -cxF "$test" || true)")
  done
  echo "  $test: ${counts[0]}, ${counts[1]}"
done <<< "$all"
exit 1

#!/usr/bin/env bash
# Runs a command beside N virtual X displays of its own, and stops them after it:
#
#   bash scripts/with-displays.sh N command...
#
# The command finds the displays in a CTest resource file, $ZYMORA_DISPLAYS (ids x<number>, one
# slot each): handed to ctest as its resource file, it gives each test that needs a display one
# to itself; $DISPLAY names the first. They are larger than the game's window (SFML
# centres new windows by a formula that pushes a 768-high window half off a 768-high screen when
# no window manager runs), and never reset: by default Xvfb resets whenever its last client leaves,
# as it does between two test processes, and refuses connections while it does.
set -euo pipefail
count=$1
shift
folder=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  wait 2> /dev/null || true
  rm -rf "$folder"
}
trap stop EXIT

numbers=()
for ((i = 0; i < count; ++i)); do
  # Xvfb picks a free display itself and writes its number once it listens.
  Xvfb -displayfd 3 -screen 0 1920x1400x24 -nolisten tcp -noreset 3> "$folder/display-$i" \
    > /dev/null 2>&1 &
  pids+=($!)
done
for ((i = 0; i < count; ++i)); do
  for ((tries = 0; tries < 500; ++tries)); do
    [ -s "$folder/display-$i" ] && break
    sleep 0.02
  done
  number=$(head -n 1 "$folder/display-$i")
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
  numbers+=("$number")
done

{
  echo '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
  for ((i = 0; i < count; ++i)); do
    [ "$i" -gt 0 ] && echo ','
    echo "{\"id\": \"x${numbers[$i]}\", \"slots\": 1}"
  done
  echo ']}]}'
} > "$folder/displays.json"

export ZYMORA_DISPLAYS="$folder/displays.json"
export DISPLAY=":${numbers[0]}"
status=0
"$@" || status=$?
exit $status

#!/usr/bin/env bash
# The executable's edges: options it refuses, targets it will not write, a folder in use, progress it could
# not save, input it will not swallow. Each check names what it expects.
set -uo pipefail
bin=${1:?usage: app_checks.sh SILKHUNT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
run() { "$bin" "$@" >"$work/out" 2>"$work/err"; echo $?; }
expect() {  # expect NAME EXPECTED_STATUS ACTUAL_STATUS PATTERN_IN_STDERR
  if [ "$3" != "$2" ] || ! grep -qE -- "$4" "$work/err"; then
    echo "FAILED: $1 (status $3, expected $2; stderr: $(head -c 400 "$work/err"))"
    failures=$((failures + 1))
  fi
}

expect "a runaway --seconds is refused" 2 "$(run --headless --seconds 1.5e17 --data-dir "$work/d")" \
  "--seconds needs a number of seconds from 0 to 1e9"
expect "an empty --data-dir is refused" 2 "$(run --headless --data-dir "")" "--data-dir needs a folder name"

expect "a device as --dump target is refused before the run" 2 \
  "$(run --headless --seconds 1 --data-dir "$work/d" --dump /dev/null)" "is not a regular file"
for target in /proc/silkhunt-dump.json /proc/self/status /proc/none/dump.json; do
  expect "a --dump target $target where no file can be created is refused before the run" 2 \
    "$(run --headless --seconds 1 --data-dir "$work/d" --dump "$target")" "no file can be created in /proc"
done
[ -e "$work/d" ] && { echo "FAILED: a refused run played (the data folder exists)"; failures=$((failures + 1)); }
mkdir -p "$work/later" && "$bin" --headless --seconds 0 --data-dir "$work/d2" --dump "$work/later/new/d.json" \
  >/dev/null 2>&1 && [ -s "$work/later/new/d.json" ] && [ -z "$(ls -A "$work/later/new" | grep -v '^d.json$')" ] ||
  { echo "FAILED: a --dump target in a folder still to be created was not written alone"; failures=$((failures + 1)); }
"$bin" --headless --seconds 1 --data-dir "$work/d" >/dev/null 2>&1
cp "$work/d/preferences.json" "$work/prefs.before"
expect "a --dump target in the data folder is refused" 2 \
  "$(run --headless --seconds 1 --data-dir "$work/d" --dump "$work/d/../d/preferences.json")" "in the data folder"
cmp -s "$work/prefs.before" "$work/d/preferences.json" ||
  { echo "FAILED: the refused dump changed the preferences"; failures=$((failures + 1)); }

expect "a second instance on one folder says so and stops" 1 \
  "$(flock "$work/d/.lock" "$bin" --headless --seconds 1 --data-dir "$work/d" 2>"$work/err" >/dev/null; echo $?)" \
  "the data folder .* is in use: another instance of the game is using it"

mkdir -p "$work/held/.lock"  # not a file: the folder's own lock holds all the same
"$bin" --headless --seconds 1000000 --data-dir "$work/held" >/dev/null 2>&1 &
first=$!
for _ in $(seq 50); do [ -e "$work/held/preferences.json" ] && break; sleep 0.1; done
rm -rf "$work/held/.lock"
expect "a second instance is stopped whatever became of the lock file" 1 \
  "$(run --headless --seconds 1 --data-dir "$work/held")" "is in use: another instance of the game is using it"
kill "$first" 2>/dev/null; wait "$first" 2>/dev/null

mkdir -p "$work/blocked" && mkdir "$work/blocked/preferences.json" "$work/blocked/data.json"
expect "progress that cannot be saved ends with a non-zero status" 1 \
  "$(run --headless --seconds 1 --data-dir "$work/blocked")" "progress could not be saved in"

expect "an endless --input is refused" 2 "$(run --headless --seconds 1 --data-dir "$work/d" --input /dev/zero)" \
  "larger than [0-9]+ bytes"
printf '[{"t": 2, "joystick": [0, 1]}, {"t": 1, "joystick": [1, 0]}]' >"$work/late.json"
expect "an out-of-order timeline is played in order with a warning" 0 \
  "$(run --headless --seconds 1 --data-dir "$work/d" --input "$work/late.json")" \
  "events\[1\] comes before the event ahead of it"

expect "ordinary play logs no error" 0 "$(run --headless --autopilot --seconds 300 --data-dir "$work/play")" "Data Saved"
if grep -q '^\[error\]' "$work/err"; then
  echo "FAILED: ordinary play logged errors: $(grep '^\[error\]' "$work/err" | sort -u | head -5)"
  failures=$((failures + 1))
fi

if [ "$(id -u)" -ne 0 ]; then  # the superuser writes anywhere
  mkdir -p "$work/readonly" && chmod 555 "$work/readonly"
  expect "a read-only data folder is warned about and reported at exit" 1 \
    "$(run --headless --seconds 1 --data-dir "$work/readonly")" "is not writable; progress will not be saved"
fi
exit $((failures > 0))

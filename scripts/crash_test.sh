#!/usr/bin/env bash
# scripts/crash_test.sh SILKHUNT [KILLS] [SEED]: kills a headless autopilot run with SIGKILL at random moments,
# again and again on one data folder, and checks after each kill that
#   - the game reads both files back without a word of damage (on a copy of the folder), and
#   - no currency on disk is below what the run's last completed delivery saved ("Wallet saved: ..." line, written at every save of the preferences).
# The autopilot spends nothing between deliveries, so the wallet on disk only grows from one to the next.
set -euo pipefail
bin=${1:?usage: scripts/crash_test.sh SILKHUNT [KILLS] [SEED]}
kills=${2:-30}
RANDOM=${3:-$$}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
declare -A floor=()  # currency -> the least amount the disk may hold
deliveries=0

# The string value of "resourceAmount<NAME>" in the preference file, or nothing.
disk_amount() {
  awk -v key="\"resourceAmount$1\":" '
    index($0, key) { found = 1; next }
    found && /"v":/ { sub(/.*"v": *"?/, ""); sub(/"?,? *$/, ""); print; exit }' "$data/preferences.json"
}

fail() { echo "crash test: $*" >&2; exit 1; }

for ((i = 1; i <= kills; i++)); do
  "$bin" --headless --autopilot --seconds 1000000 --data-dir "$data" >/dev/null 2>"$work/run.log" &
  pid=$!
  sleep "$((RANDOM % 2000 / 1000)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # Each save's line names the whole wallet on disk at that moment; the last one before the kill is the floor.
  while IFS= read -r wallet; do
    deliveries=$((deliveries + 1))
    for pair in $wallet; do floor[${pair%%=*}]=${pair#*=}; done
  done < <(sed -n 's/^\[info\] Wallet saved: //p' "$work/run.log")

  [ -e "$data/preferences.json" ] || continue  # killed before the first save
  rm -rf "$work/check" && cp -a "$data" "$work/check" && rm -f "$work/check/.lock"
  "$bin" --headless --seconds 0 --data-dir "$work/check" >/dev/null 2>"$work/check.log" ||
    fail "kill $i: the game did not start again: $(tail -3 "$work/check.log")"
  if grep -E 'damaged|could not be read|not valid JSON|is invalid|corrupt' "$work/check.log"; then
    fail "kill $i: a file did not read back"
  fi
  for name in "${!floor[@]}"; do
    amount=$(disk_amount "$name")
    awk -v a="${amount:-0}" -v f="${floor[$name]}" 'BEGIN { exit !(a + 0 >= f + 0) }' ||
      fail "kill $i: $name on disk is ${amount:-missing}, below the ${floor[$name]} of the last delivery"
  done
done
[ "$deliveries" -gt 0 ] || fail "no delivery completed in $kills runs; nothing was checked"
echo "crash test: $kills kills, $deliveries deliveries, every file read back and no currency fell below its floor"

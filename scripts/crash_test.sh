#!/usr/bin/env bash
# scripts/crash_test.sh SILKHUNT [KILLS] [SEED]: kills a headless autopilot run with SIGKILL at random moments,
# again and again on one data folder, and checks after each kill that
#   - the game reads both files back without a word of damage (on a copy of the folder), and
#   - no currency on disk is below what the spider's last delivery paid into the wallet: each delivery names the
#     wallet after it ("Delivery paid: Meat +4 (Meat=12)"), and the save at the base right after the hand-over
#     must hold that much. A save that names a lower amount than the delivery before it counts as lost.
# Between deliveries the wallet on disk follows each save ("Wallet saved: ...", written at every save of the
# preferences): spending is saved too, and a mini-bot's delivery reaches the disk with the next save.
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

  # The spider's delivery is saved in the same frame: the save after it must hold at least what it paid. Each
  # save's amounts are then the floor. A delivery the kill came before its save does not count.
  declare -A paid=()
  while IFS= read -r line; do
    case $line in
      paid\ *) set -- ${line#paid }; paid[$1]=$2 ;;
      saved\ *)
        [ ${#paid[@]} -eq 0 ] || deliveries=$((deliveries + 1))
        for pair in ${line#saved }; do
          name=${pair%%=*} amount=${pair#*=}
          if [ -n "${paid[$name]:-}" ]; then
            awk -v a="$amount" -v p="${paid[$name]}" 'BEGIN { exit !(a + 0 >= p + 0) }' ||
              fail "kill $i: the save after a delivery holds $name=$amount, less than the ${paid[$name]} it paid"
          fi
          floor[$name]=$amount
        done
        paid=() ;;
    esac
  done < <(sed -n -e 's/^\[info\] Delivery paid: [^ ]* +[0-9]* (\([^=]*\)=\(.*\))$/paid \1 \2/p' \
                  -e 's/^\[info\] Wallet saved: /saved /p' "$work/run.log")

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
      fail "kill $i: $name on disk is ${amount:-missing}, below the ${floor[$name]} of the last save"
  done
done
[ "$deliveries" -gt 0 ] || fail "no delivery completed in $kills runs; nothing was checked"
echo "crash test: $kills kills, $deliveries deliveries, every file read back and no currency fell below its floor"

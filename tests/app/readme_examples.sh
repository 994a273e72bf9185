#!/usr/bin/env bash
# The commands and input timelines the README and --help show, each run as written on a fresh data folder,
# checked for what the text says they do. Each example is first looked up, word for word, in the README (or in
# the --help text), so that the two cannot drift apart.
set -uo pipefail
bin=${1:?usage: readme_examples.sh SILKHUNT README}
readme=${2:?usage: readme_examples.sh SILKHUNT README}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
documented() {  # documented TEXT: the README shows TEXT word for word
  grep -qF -- "$1" "$readme" || fail "the README no longer shows: $1"
}
# pref FOLDER KEY: the stored value of a preference, or "none".
pref() {
  python3 -c 'import json, sys
p = json.load(open(sys.argv[1] + "/preferences.json"))
print(p[sys.argv[2]]["v"] if sys.argv[2] in p else "none")' "$1" "$2" 2>/dev/null || echo none
}
# spider DUMP EXPRESSION: evaluates EXPRESSION over the dump's "spider" entry `s` (None without a spider).
spider() {
  python3 -c 'import json, sys
s = json.load(open(sys.argv[1]))["spider"]
print(eval(sys.argv[2]))' "$1" "$2" 2>/dev/null || echo error
}

accept='LumoraSDK/LMCustomGDPR/GdprPopup/AcceptButton'

# Without an answer a fresh folder waits at the consent popup, and says which button answers it.
"$bin" --headless --seconds 2 --data-dir "$work/waiting" --dump "$work/waiting.json" >/dev/null 2>"$work/err"
grep -qxF "[info] waiting for the consent answer: $accept" "$work/err" ||
  fail "a fresh folder does not say it waits for the consent answer"
[ "$(spider "$work/waiting.json" 's is None')" = True ] || fail "the game started without a consent answer"
documented "waiting for the consent answer: $accept"
"$bin" --help | grep -qF "{\"t\": 0.5, \"click\": \"$accept\"}" ||
  fail "--help does not show the click that answers the consent popup"

# Set-up: one minute with the autopilot catches creatures (the game part of scripts/play.sh).
documented 'scripts/play.sh --headless --autopilot --seconds 60 --data-dir /tmp/silkhunt'
"$bin" --headless --autopilot --seconds 60 --data-dir "$work/play" --dump "$work/play.json" >/dev/null 2>&1 ||
  fail "the one-minute autopilot run did not end well"
[ "$(pref "$work/play" CurrentXPAmount)" != none ] && [ "$(pref "$work/play" CurrentXPAmount)" -gt 0 ] ||
  fail "the one-minute autopilot run gained no experience"

# The joystick timeline pushes the spider forward for 10 s, then lets it stand.
joystick="[{\"t\": 0.5, \"click\": \"$accept\"}, {\"t\": 0.5, \"joystick\": [0, 1]}, {\"t\": 10.5, \"joystick\": [0, 0]}]"
documented "\`$joystick\`"
printf '%s' "$joystick" >"$work/joystick.json"
for seconds in 12 20; do
  "$bin" --headless --seconds "$seconds" --data-dir "$work/joystick$seconds" --input "$work/joystick.json" \
    --dump "$work/joystick$seconds.json" >/dev/null 2>&1
done
[ "$(spider "$work/joystick12.json" 's is not None and s["position"]["z"] > 5')" = True ] ||
  fail "the joystick timeline did not walk the spider forward: $(spider "$work/joystick12.json" s)"
[ "$(python3 -c 'import json, sys
a, b = (json.load(open(f))["spider"]["position"] for f in sys.argv[1:])
print(sum((a[k] - b[k]) ** 2 for k in "xyz") < 0.25)' "$work/joystick12.json" "$work/joystick20.json" 2>/dev/null)" = True ] ||
  fail "the spider kept walking after the joystick was let go"

# The same timeline given inline.
inline="[{\"t\": 0.5, \"click\": \"$accept\"}, {\"t\": 0.5, \"joystick\": [0, 1]}]"
documented "--input '$inline'"
"$bin" --headless --seconds 3 --data-dir "$work/inline" --input "$inline" --dump "$work/inline.json" >/dev/null 2>&1
[ "$(spider "$work/inline.json" 's is not None and s["position"]["z"] > 1')" = True ] ||
  fail "the inline timeline did not walk the spider forward: $(spider "$work/inline.json" s)"

# A click on the vibration toggle turns vibrations off.
vibration="[{\"t\": 0.5, \"click\": \"$accept\"}, {\"t\": 2, \"click\": \"HUD/PlayScreen/Settings/VibrationToggle\"}]"
documented "\`$vibration\`"
"$bin" --headless --seconds 3 --data-dir "$work/vibration" --input "$vibration" >/dev/null 2>"$work/err"
[ "$(pref "$work/vibration" _HapticsOn)" = 0 ] || fail "the vibration click did not turn vibrations off"
grep -q "no active object" "$work/err" && fail "a documented click found nothing to click"

# Ten minutes unattended, in the default data folder, with the dump in the working folder.
documented 'build/app/silkhunt --headless --autopilot --seconds 600 --dump run.json'
mkdir -p "$work/cwd/build/app" && ln -s "$(realpath "$bin")" "$work/cwd/build/app/silkhunt"
(cd "$work/cwd" && HOME="$work/home" XDG_DATA_HOME="$work/xdg" \
  build/app/silkhunt --headless --autopilot --seconds 600 --dump run.json >/dev/null 2>&1) ||
  fail "the ten-minute autopilot run did not end well"
[ "$(spider "$work/cwd/run.json" 's is not None')" = True ] || fail "the ten-minute run's dump shows no spider"
[ "$(pref "$work/xdg/silkhunt" CurrentLevel)" != none ] && [ "$(pref "$work/xdg/silkhunt" CurrentLevel)" -gt 1 ] ||
  fail "the ten-minute run did not level up in the default data folder"

exit $((failures > 0))

#!/usr/bin/env bash
# window_checks.sh SILKHUNT: the window's options and edges, then the game in a window (SDL's offscreen driver)
# simulating what the headless game does: one timeline played both ways leaves the same scene snapshot and the
# same files apart from the dates in them, and the window's last frame is written as a PNG.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
status() { "$@" >"$work/out" 2>"$work/err"; echo $?; }

[ "$(status "$game" --window 20x30 --data-dir "$work/refused")" = 2 ] && grep -q "each from 64 to 8192" "$work/err" ||
  fail "a tiny --window is refused"
[ "$(status "$game" --headless --screenshot "$work/s.png" --data-dir "$work/refused")" = 2 ] &&
  grep -q "need the window" "$work/err" || fail "--screenshot with --headless is refused"
[ "$(status env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --seconds 1 --data-dir "$work/refused")" = 1 ] &&
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q "run with --headless" "$work/err" ||
  fail "without a display the game says so in one line (stderr: $(head -c 300 "$work/err"))"
[ "$(status "$game" --frames-dir /dev/null/film --data-dir "$work/refused")" = 2 ] &&
  grep -q "frames folder /dev/null/film cannot be made" "$work/err" || fail "a frames folder that cannot be made is refused"
[ ! -e "$work/refused" ] || fail "a refused run made its data folder"
[ "$(SDL_VIDEODRIVER=offscreen status "$game" --seconds 0.1 --screenshot "$work/no/such/dir/s.png" \
      --data-dir "$work/shot")" = 1 ] && grep -q "cannot be written" "$work/err" ||
  fail "a screenshot that cannot be written ends with status 1"

timeline='[{"t": 3, "key": "Space", "down": true}, {"t": 3.1, "key": "Space", "down": false}, {"t": 4, "joystick": [0.5, 1]}]'

"$game" --headless --autopilot --seconds 6 --input "$timeline" --data-dir "$work/headless" --dump "$work/headless.json" \
  >"$work/headless.log" 2>&1
# The window has the headless screen's size, so that the interface's screen rectangles in the snapshots agree.
SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 \
  "$game" --autopilot --seconds 6 --window 1080x1920 --input "$timeline" --data-dir "$work/window" --dump "$work/window.json" \
  --screenshot "$work/last.png" >"$work/window.log" 2>&1 || { tail -5 "$work/window.log"; echo "the windowed run failed"; exit 1; }

cmp "$work/headless.json" "$work/window.json" || { echo "the scene snapshots differ"; exit 1; }
# Dates ("05/01/2027 00:42:17") are when each run happened.
dateless() { sed -E 's#[0-9]{2}/[0-9]{2}/[0-9]{4}[ -][0-9]{2}:[0-9]{2}:[0-9]{2}#<date>#g' "$1"; }
for file in data.json preferences.json events.jsonl; do
  [ -f "$work/headless/$file" ] || { echo "the headless run wrote no $file"; exit 1; }
  diff <(dateless "$work/headless/$file") <(dateless "$work/window/$file") >/dev/null ||
    { echo "$file differs between the windowed and the headless run"; exit 1; }
done
[ "$(head -c 8 "$work/last.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG screenshot"; exit 1; }
echo "the windowed run matches the headless one"

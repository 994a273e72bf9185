#!/usr/bin/env bash
# scripts/pictures.sh [BUILD_DIR]: makes the README's gallery with the game itself, under SDL's offscreen video
# driver (no display needed): each picture is a short windowed run played by an input timeline, its last frame
# written with --screenshot into docs/pictures/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
game=$build/app/silkhunt
out=$here/docs/pictures
[ -x "$game" ] || { echo "pictures.sh: $game is not built (scripts/build.sh $build)" >&2; exit 1; }
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

accept='{"t": 1, "click": "LumoraSDK/LMCustomGDPR/GdprPopup/AcceptButton"}'
# picture NAME SECONDS EXTRA-ARGUMENTS...: one run on a fresh data folder.
picture() {
    local name=$1 seconds=$2
    shift 2
    rm -rf "$data/run"
    SDL_VIDEODRIVER=offscreen "$game" --window 360x640 --seconds "$seconds" --data-dir "$data/run" \
        --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
    echo "pictures.sh: $out/$name.png"
}

picture play 40 --autopilot
picture upgrades 6 --input "[$accept, {\"t\": 4, \"click\": \"HUD/UpgradeButton\"}]"
picture shop 6 --input "[$accept, {\"t\": 4, \"click\": \"HUD/ShopButton\"}]"
# The quest window and the black market open from their zones: the joystick walks the spider there first.
picture quests 6 --input "[$accept, {\"t\": 1.5, \"joystick\": [1, 0]}, {\"t\": 2.7, \"joystick\": [0, 0]},
                          {\"t\": 4, \"click\": \"HUD/QuestZonePanel/Button\"}]"
picture black_market 8 --input "[$accept, {\"t\": 1.5, \"joystick\": [0.707, -0.707]},
                                 {\"t\": 4.5, \"joystick\": [0, 0]}, {\"t\": 6, \"click\": \"HUD/BlackMarketPanel/Button\"}]"

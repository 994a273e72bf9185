#!/usr/bin/env bash
# scripts/play.sh [silkhunt arguments...]: set up, build and run the game on the shipped default level.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$here/build" >/dev/null
exec "$here/build/app/silkhunt" "$@"

#!/usr/bin/env bash
# scripts/test.sh [BUILD_DIR] [extra cmake arguments...]: set up, build and run every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}; shift || true
"$here/scripts/build.sh" "$build" "$@"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

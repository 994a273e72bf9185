#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS] [TARGET...]: builds the fuzz targets with clang (build-fuzz/) and runs each for
# SECONDS (default 5; 0 runs until stopped) on its corpus in build-fuzz/corpus/TARGET, seeded from the shipped
# files and those of fuzz/seeds/ (a save and a preference file of a 300 s autopilot run, the save's records one
# by one, timelines, time answers). Targets: fuzz_preferences fuzz_save_file fuzz_design_data fuzz_level fuzz_input_timeline
# fuzz_time_answer (default: all). A crash stops the script with the input saved as build-fuzz/crash-*.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_preferences fuzz_save_file fuzz_design_data fuzz_level fuzz_input_timeline
                                     fuzz_time_answer)
build=$here/build-fuzz
"$here/scripts/setup.sh" --fuzz
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSILK_FUZZ=ON -DSILK_BENCH=OFF >/dev/null
cmake --build "$build" -j "${SILK_JOBS:-$(nproc)}" --target "${targets[@]}"

seed() {  # seed TARGET: files that stand for the target's input: shipped ones and those of fuzz/seeds/NAME
  local name=${1#fuzz_}
  case $1 in
    fuzz_design_data) ls "$here"/content/data/*.json ;;
    fuzz_level) ls "$here"/content/level/*.json ;;
    fuzz_save_file) echo "$here/tests/core/economy/golden/save_file.json" ;;
  esac
  [ ! -d "$here/fuzz/seeds/$name" ] || find "$here/fuzz/seeds/$name" -type f
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  for file in $(seed "$target"); do cp "$file" "$corpus/$(basename "$(dirname "$file")")-$(basename "$file")"; done
  echo "== $target for ${seconds}s"
  status=0
  (cd "$build" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
     -print_final_stats=1 "$corpus") >"$build/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$build/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$build/$target.log"
    echo "$target failed (status $status); its log: $build/$target.log" >&2
    exit 1
  fi
done

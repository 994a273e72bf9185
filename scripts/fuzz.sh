#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS] [TARGET...]: builds the fuzz targets with clang (build-fuzz/) and runs each for
# SECONDS (default 5; 0 runs until stopped) on its corpus in build-fuzz/corpus/TARGET, seeded from the shipped
# files. Targets: fuzz_preferences fuzz_save_file fuzz_design_data fuzz_level fuzz_input_timeline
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

seed() {  # seed TARGET: shipped files that stand for the target's input
  case $1 in
    fuzz_design_data) ls "$here"/content/data/*.json ;;
    fuzz_level) ls "$here"/content/level/*.json ;;
    fuzz_time_answer) printf '07/03/2024-18:05:09' >"$corpus/answer"; printf '31/12/9999-23:59:59' >"$corpus/future" ;;
    fuzz_input_timeline) printf '[{"t": 0.5, "joystick": [0, 1]}, {"t": 1, "key": "Space", "down": true}]' >"$corpus/timeline" ;;
    fuzz_preferences) printf '{"level": {"t": "i", "v": 3}, "name": {"t": "s", "v": "web"}, "volume": {"t": "f", "v": 0.5}}' \
                        >"$corpus/preferences" ;;
    fuzz_save_file) ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  for file in $(seed "$target"); do cp "$file" "$corpus/"; done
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

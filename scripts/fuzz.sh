#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one.
#   scripts/fuzz.sh [fuzz_json_parse|fuzz_decrypt_parse] [seconds]   (defaults: fuzz_json_parse, 60)
# Findings land in build-fuzz/findings/<target>/; the corpus grows in build-fuzz/corpus/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-fuzz_json_parse}
seconds=${2:-60}
"$root/scripts/deps.sh"
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target "$target"
seed="$root/fuzz/corpus/${target#fuzz_}"
corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/$target" "$corpus" "$seed" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
  -dict="$root/fuzz/json.dict"

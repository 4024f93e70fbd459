#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs them.
#   scripts/fuzz.sh [target] [seconds]   run one target (defaults: fuzz_json_parse, 60 s)
#   scripts/fuzz.sh target -runs=N ...   run one target with these libFuzzer flags (a later flag wins)
#   scripts/fuzz.sh --smoke              run every target briefly over its seed corpus (the test command does)
# Findings land in build-fuzz/findings/<target>/; the corpus grows in build-fuzz/corpus/<target>/.
# A run counts as hung after 60 s: on a loaded shared machine a run of milliseconds can stall for 10 s.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {  # target, extra libFuzzer flags...
  local target=$1; shift
  local seed="$root/fuzz/corpus/${target#fuzz_}"
  local corpus="$build/corpus/$target"
  local findings="$build/findings/$target"
  local dict=()
  [ -f "$root/fuzz/${target#fuzz_}.dict" ] && dict=(-dict="$root/fuzz/${target#fuzz_}.dict")
  [ -f "$root/fuzz/json.dict" ] && [ ${#dict[@]} -eq 0 ] && dict=(-dict="$root/fuzz/json.dict")
  mkdir -p "$corpus" "$findings" "$seed"
  "$build/$target" "$corpus" "$seed" -max_len=65536 -timeout=60 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$@"
}

if [ "${1:-}" = "--smoke" ]; then
  cmake --build "$build"
  for f in "$root"/fuzz/fuzz_*.cpp; do
    t=$(basename "$f" .cpp)
    echo "fuzz smoke: $t"
    run "$t" -runs=3000 >"$build/$t.smoke.log" 2>&1 || { tail -40 "$build/$t.smoke.log"; exit 1; }
  done
  exit 0
fi
target=${1:-fuzz_json_parse}
limit=${2:-60}
cmake --build "$build" --target "$target"
case "$limit" in
  -*) run "$target" "${@:2}" ;;
  *) run "$target" -max_total_time="$limit" ;;
esac

#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (for example --headless --frames 120).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDH_TESTS=OFF -DDH_BENCH=OFF >/dev/null
targets=(duskhollow)
[ -f "$root/tools/stubserver/main.cpp" ] && targets+=(duskhollow-server)
cmake --build "$root/build" --target "${targets[@]}"
cd "$root"
exec "$root/build/duskhollow" "$@"

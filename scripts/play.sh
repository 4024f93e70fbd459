#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (for example --headless --frames 120).
# Unless the config names a game server (server.base), the local stand-in server is started on a
# free loopback port with the sample data bundle, the game is pointed at it, and the server is
# stopped when the game ends.
set -euo pipefail
# DUSKHOLLOW_BUILD_DIR names a build folder whose game and server are played as they are (not
# configured nor built here).
root=$(cd "$(dirname "$0")/.." && pwd)
# A relative folder is taken from where the script is called.
build=$(realpath -m -- "${DUSKHOLLOW_BUILD_DIR:-$root/build}")
if [ -z "${DUSKHOLLOW_BUILD_DIR:-}" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDH_TESTS=OFF -DDH_BENCH=OFF >/dev/null
  targets=(duskhollow)
  [ -f "$root/tools/stubserver/main.cpp" ] && targets+=(duskhollow-server)
  cmake --build "$build" --target "${targets[@]}"
fi
cd "$root"

# The config the game reads: --config FILE, else $DUSKHOLLOW_CONFIG, else the user's.
config=""
explicit=0
args=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--config" ] && [ $# -gt 1 ]; then
    config=$2
    explicit=1
    shift 2
  else
    args+=("$1")
    shift
  fi
done
if [ -z "$config" ]; then
  if [ -n "${DUSKHOLLOW_CONFIG:-}" ]; then
    config=$DUSKHOLLOW_CONFIG
  elif [ -n "${XDG_CONFIG_HOME:-}" ]; then
    config=$XDG_CONFIG_HOME/duskhollow/duskhollow.conf
  else
    config=${HOME:-.}/.config/duskhollow/duskhollow.conf
  fi
fi
names() { [ -f "$config" ] && grep -qE "^[[:space:]]*$1[[:space:]]*=" "$config"; }

if [ "$explicit" = 1 ] && [ ! -f "$config" ]; then
  exec "$build/duskhollow" --config "$config" "${args[@]}"  # which reports it
fi
if names 'server\.base' || [ ! -x "$build/duskhollow-server" ]; then
  if [ "$explicit" = 1 ]; then exec "$build/duskhollow" --config "$config" "${args[@]}"; fi
  exec "$build/duskhollow" "${args[@]}"
fi

# The sample data bundle, packed from its tables.
bundle="$build/fixtures/bundle.duskhollow"
cmake -DSOURCE_DIR="$root/tests/fixtures/bundle" -DOUTPUT="$bundle" -P "$root/scripts/pack-bundle.cmake" >/dev/null

# The local server keeps its accounts in the game's data folder (as the game finds it), so the next
# run on the same data folder returns to the same shelter.
if [ -n "${DUSKHOLLOW_DATA_DIR:-}" ]; then
  game_data=$DUSKHOLLOW_DATA_DIR
elif [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  game_data=$XDG_DATA_HOME/duskhollow
elif [ -n "${HOME:-}" ]; then
  game_data=$HOME/.local/share/duskhollow
else
  game_data=duskhollow-data
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/duskhollow-play.XXXXXX")
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 130' INT TERM

# The game's config with the local server's address added; the server reads the same cipher settings.
play_config="$work/duskhollow.conf"
if [ -f "$config" ]; then cp "$config" "$play_config"; else : >"$play_config"; fi
"$build/duskhollow-server" --port 0 --bundle "$bundle" --config "$play_config" --data "$game_data/local-server" \
  >"$work/server.log" 2>&1 &
server_pid=$!
base=""
for _ in $(seq 100); do
  base=$(grep -oE 'serving http://127\.0\.0\.1:[0-9]+' "$work/server.log" | head -1 | cut -d' ' -f2 || true)
  [ -n "$base" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -z "$base" ]; then
  echo "play.sh: the local game server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
echo "server.base = $base" >>"$play_config"
names 'content\.base' || echo "content.base = $base" >>"$play_config"
echo "play.sh: local game server at $base" >&2

status=0
"$build/duskhollow" --config "$play_config" "${args[@]}" || status=$?
exit "$status"

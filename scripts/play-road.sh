#!/usr/bin/env bash
# Plays the game's road in a window on a virtual display, by mouse and keyboard, and writes a
# screenshot per step into a folder to look through:
#
#   ./scripts/play-road.sh [OUT_DIR]        (default: road-shots)
#
# A new player (a fresh data folder) registers as a guest, puts the tutorial aside, collects
# production, opens a floor and upgrades it, opens each panel of the hub's menus, opens the
# inventory and the mailbox, switches the language to Korean and logs out; a second start logs the
# guest in again to the same shelter. The local game server is started as ./scripts/play.sh starts
# it (DUSKHOLLOW_BUILD_DIR plays an existing build folder instead of building one).
# Environment: ROAD_DISPLAY (default :99), ROAD_PACE (seconds after each action, default 1.5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-road-shots}")
display=${ROAD_DISPLAY:-:99}
pace=${ROAD_PACE:-1.5}
"$root/scripts/deps.sh" xvfb xdotool imagemagick

mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d "${TMPDIR:-/tmp}/duskhollow-road.XXXXXX")
xvfb_pid=""
play_pid=""
stop() {
  if [ -n "$play_pid" ] && kill -0 "$play_pid" 2>/dev/null; then
    kill "$play_pid" 2>/dev/null || true
    wait "$play_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 2

# A data folder of its own: a new player, and the local server's accounts beside it.
export DUSKHOLLOW_DATA_DIR=$work/data DUSKHOLLOW_CACHE_DIR=$work/cache
config=$work/duskhollow.conf
echo "login.guest_name = Nova" >"$config"

window=""
canvas_w=1080
canvas_h=1920
# Starts the game (with its server) and waits for its window.
start_game() {
  "$root/scripts/play.sh" --config "$config" >"$work/game-$1.log" 2>&1 &
  play_pid=$!
  window=""
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name 'Duskhollow' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$play_pid" 2>/dev/null || { cat "$work/game-$1.log" >&2; exit 1; }
    sleep 0.2
  done
  [ -n "$window" ] || { echo "play-road.sh: no game window" >&2; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}
# Ends the game: its window's process, then play.sh stops the server.
stop_game() {
  local pid
  pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  wait "$play_pid" 2>/dev/null || true
  play_pid=""
}
# A click at a point of the game's canvas (1080 x 1920), scaled into the window.
tap() {
  local w h x y
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  w=$WIDTH
  h=$HEIGHT
  x=$(($1 * w / canvas_w))
  y=$(($2 * h / canvas_h))
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep "$pace"
}
key() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep "$pace"
}
wait_s() { sleep "$1"; }
n=0
shot() {
  n=$((n + 1))
  local file
  file=$(printf '%s/%02d_%s.png' "$out" "$n" "$1")
  import -window "$window" "$file"
  echo "$file"
}

# The road: each line a step's name and its actions (tap X Y, key NAME, wait S, restart), taken
# on the canvas's points; a screenshot after each step.
road=$(cat <<'ROAD'
register|wait 20
tutorial offer put aside|tap 690 1110; wait 2; tap 540 1110
collect production|tap 960 1330; wait 3
floor 1|tap 540 700
upgrade floor 1|tap 820 1560; wait 2
gold shop|tap 200 60
close shop|key Escape
ruby shop|tap 440 60
close ruby shop|key Escape
citizens|tap 660 60
close citizens|key Escape
map select|tap 540 1810
close map select|key Escape
inventory|tap 330 1810
close inventory|key Escape
missions|tap 750 1810
close missions|key Escape
settings|tap 960 1810
languages|tap 540 900
korean|tap 700 700; wait 5
settings in korean|tap 960 1810
logout|tap 540 1400; wait 3
second start|restart; wait 20
guest login|tap 540 1300; wait 15
ROAD
)

start_game 1
while IFS='|' read -r name actions; do
  [ -z "$name" ] && continue
  IFS=';' read -ra list <<<"$actions"
  for action in "${list[@]}"; do
    read -ra words <<<"$action"
    case "${words[0]}" in
      tap) tap "${words[1]}" "${words[2]}" ;;
      key) key "${words[1]}" ;;
      wait) wait_s "${words[1]}" ;;
      restart) stop_game; start_game 2 ;;
    esac
  done
  shot "${name// /_}"
done <<<"$road"
stop_game
echo "play-road.sh: $n screenshots in $out"

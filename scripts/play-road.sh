#!/usr/bin/env bash
# Plays the game's road in a window on a virtual display, by mouse and keyboard, and writes a
# screenshot per step into a folder to look through:
#
#   ./scripts/play-road.sh [OUT_DIR]        (default: road-shots)
#
# A new player (a fresh data folder) registers as a guest, puts the tutorial aside, collects
# production, opens a floor and upgrades it, opens each panel of the hub's menus, takes the
# mailbox's gift, switches the language to Korean and logs out; a second start (the returning
# guest's tap on the screen) comes back to the same shelter. The local game server is started as ./scripts/play.sh starts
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
  game_log=$work/game-$1.log
  "$root/scripts/play.sh" --config "$config" >"$game_log" 2>&1 &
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
game_log=""
# Waits (up to 5 minutes) until the game's log tells the Nth load of a scene, then 3 seconds more.
wait_scene() {
  for _ in $(seq 1500); do
    [ "$(grep -c "scene \"$1\" loaded" "$game_log" 2>/dev/null || true)" -ge "$2" ] && break
    sleep 0.2
  done
  sleep 3
}
n=0
shot() {
  n=$((n + 1))
  local file
  file=$(printf '%s/%02d_%s.png' "$out" "$n" "$1")
  import -window "$window" "$file"
  echo "$file"
}

# The road: each line a step's name and its actions (tap X Y, key NAME, wait S, scene NAME N: the
# Nth load of a scene in this start, restart), taken on the canvas's points; a screenshot after
# each step.
road=$(cat <<'ROAD'
register|scene LobbyScene 1; wait 5
tutorial offer put aside|tap 710 1150; wait 2; tap 540 1150
review question put aside|wait 3; tap 710 1150
collect production|tap 920 1580; wait 3
floor 1|tap 150 520
upgrade floor 1|tap 540 880; wait 2
gold|tap 179 59
gold question put aside|tap 710 1150
shop|tap 500 59; wait 2
shop closed|tap 1010 234
citizens|tap 820 59
citizens closed|key Escape
mailbox|tap 1000 219
gift taken|tap 870 538; wait 2
gift revealed|tap 540 960; tap 540 960; tap 540 960; tap 540 960
map select|tap 209 1820
map select closed|key Escape
missions|tap 350 1820
missions closed|key Escape
expeditions|tap 490 1820
expeditions closed|key Escape
inventory|tap 630 1820
inventory closed|key Escape
settings|tap 770 1820
languages|tap 770 1070
korean|tap 350 590; scene LobbyScene 2
settings in korean|tap 770 1820
logout|tap 310 1520; wait 5
second start|restart; scene LoginScene 1; wait 5
touch to start|tap 540 960; scene LobbyScene 1
floor 1 kept|tap 150 520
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
      scene) wait_scene "${words[1]}" "${words[2]}" ;;
      restart) stop_game; start_game 2 ;;
    esac
  done
  shot "${name// /_}"
done <<<"$road"
stop_game
echo "play-road.sh: $n screenshots in $out"

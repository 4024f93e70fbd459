#!/usr/bin/env bash
# Plays the game's road in a window on a virtual display, by mouse and keyboard, and writes a
# screenshot per step into a folder to look through:
#
#   ./scripts/play-road.sh [OUT_DIR]        (default: road-shots)
#
# A new player (a fresh data folder) registers as a guest, puts the tutorial aside and closes the
# daily calendar; the game is closed and, as the headless road (tests/app/EndToEndRoadTest) does,
# the local server's account store is given the next day's stock behind the client's back (gold,
# rubies, scrap, circuits, two suits, a bot on the citizen, prepare buff 1, map 1 and the
# invasion's map cleared, production due) and a second account to raid. The next start collects
# production, upgrades a floor, opens each panel of the hub's menus, brings up a run's sheet with
# the prepare buff chosen (and closes it again: a fixed list of clicks cannot walk the stages of a
# run laid out at random; the headless road plays them), sells and burns in the inventory, levels
# a suit up in the workshop, puts a guard at the gate and plays a monster defence, buys in the
# shop, raids the second account (and welcomes the raider home), takes the mail, brings up a tower
# floor's sheet (closed likewise), claims a collection reward, plays an invasion, switches the
# language to Korean and logs out; a second start (the returning guest's tap on the screen) comes
# back to the same shelter.
# Environment: ROAD_DISPLAY (default :99), ROAD_PACE (seconds after each action, default 1.5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-road-shots}")
display=${ROAD_DISPLAY:-:99}
pace=${ROAD_PACE:-1.5}
"$root/scripts/deps.sh" xvfb xdotool imagemagick sqlite3

mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d "${TMPDIR:-/tmp}/duskhollow-road.XXXXXX")
xvfb_pid=""
play_pid=""
stop() {
  if [ -n "$play_pid" ] && kill -0 "$play_pid" 2>/dev/null; then
    # The game first: play.sh waits for it before it stops the server.
    [ -n "$window" ] && pid=$(xdotool getwindowpid "$window" 2>/dev/null) && kill "$pid" 2>/dev/null || true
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
# A drag on the canvas from X Y by DY points, as a finger would.
drag() {
  local w h x y dy
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  w=$WIDTH
  h=$HEIGHT
  x=$(($1 * w / canvas_w))
  y=$(($2 * h / canvas_h))
  dy=$(($3 * h / canvas_h))
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  for i in 1 2 3 4 5 6; do
    sleep 0.05
    xdotool mousemove --window "$window" "$x" $((y + dy * i / 6))
  done
  sleep 0.1
  xdotool mouseup 1
  sleep "$pace"
}
# The shelter scrolled to its top end (the gate under the top menu): a finger dragged down three
# times, each fling stopped by the end, so the shelter's points do not hang on where the camera was.
top() {
  local i
  for i in 1 2 3; do drag 540 1000 400; done
  sleep 1
}
# The next day's stock for the road, given to the guest's account behind the client's back while
# the game is closed, and a second account, Rook, with a citizen at its gate, to raid.
stock() {
  local db=$DUSKHOLLOW_DATA_DIR/local-server/accounts.sqlite3
  [ -f "$db" ] || { echo "play-road.sh: no account store at $db" >&2; exit 1; }
  sqlite3 "$db" <<'SQL'
BEGIN;
CREATE TEMP TABLE me AS SELECT MIN(srl) AS srl FROM accounts;
UPDATE accounts SET gold = 100000, ruby = 1000, fuel = 20, last_product_ts = last_product_ts - 100000000
  WHERE srl = (SELECT srl FROM me);
INSERT OR REPLACE INTO items (account, serial, character_srl, cnt) VALUES
  ((SELECT srl FROM me), 101, 0, 10), ((SELECT srl FROM me), 102, 0, 2),
  ((SELECT srl FROM me), 201, 0, 1), ((SELECT srl FROM me), 202, 0, 1);
INSERT OR REPLACE INTO prepare_buffs (account, buff_id, cnt) VALUES ((SELECT srl FROM me), 1, 1);
INSERT OR REPLACE INTO maps (account, map_id, is_clear, star, challenge_time) VALUES
  ((SELECT srl FROM me), 1, 1, 3, 0), ((SELECT srl FROM me), 2, 1, 3, 0);
UPDATE citizens SET data = json_set(data, '$.itemBotId', 401, '$.str', 40, '$.dex', 20, '$.luck', 10,
  '$.hp', 300, '$.rp', 40) WHERE account = (SELECT srl FROM me);
INSERT INTO accounts (channel_type, channel_id, session, name, gold, ruby, fuel, product_cnt, last_product_ts,
  shelter_upgrade_cnt, tutorial_proc_type)
  SELECT channel_type, 'road-defender', NULL, 'Rook', 5000, 0, 0, 0, last_product_ts, 0, tutorial_proc_type
  FROM accounts WHERE srl = (SELECT srl FROM me);
INSERT INTO floors (account, floor_id, level) SELECT last_insert_rowid(), 1, 1;
INSERT INTO citizens (account, srl, data)
  SELECT (SELECT MAX(srl) FROM accounts), 1, json_set(data, '$.itemBotId', 0, '$.str', 8, '$.dex', 10, '$.hp', 100,
    '$.shelterFloorId', 1, '$.shelterRoomSlot', 1)
  FROM citizens WHERE account = (SELECT srl FROM me) AND srl = 1;
INSERT INTO items (account, serial, character_srl, cnt) VALUES ((SELECT MAX(srl) FROM accounts), 101, 0, 3);
COMMIT;
SQL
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
# Waits (up to 5 minutes) until the game's log tells a load of the scene after the step began,
# then 3 seconds more.
mark=0
wait_next() {
  for _ in $(seq 1500); do
    tail -n +"$((mark + 1))" "$game_log" 2>/dev/null | grep -q "scene \"$1\" loaded" && break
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

# The road: each line a step's name and its actions (tap X Y, drag X Y DY, key NAME, wait S, scene
# NAME N: the Nth load of a scene in this start, next NAME: a load of the scene after the step
# began, stop and start: the game closed and started again, stock: the next day's stock given,
# restart, noname: the config's guest name dropped, so that a logout shows the choice of login,
# top: the shelter scrolled to its top end), taken on the canvas's points; a screenshot after each step.
road=$(cat <<'ROAD'
register|scene LobbyScene 1; wait 5
tutorial offer put aside|tap 710 1150; wait 2; tap 540 1150
daily calendar|wait 3
calendar closed|tap 960 369
next day|stop; stock; noname; start; scene LoginScene 1; wait 3; tap 540 300; scene LobbyScene 1; wait 3
collect production|tap 920 1580; wait 3
review question put aside|wait 2; tap 710 1150
floor 1|top; tap 150 520
upgrade floor 1|tap 540 880; wait 2
gold|tap 179 59
gold question put aside|tap 710 1150
shop|tap 500 59; wait 2
shop closed|tap 1010 234
citizens|tap 820 59
citizens closed|key Escape
defence panel|tap 79 219
defence panel closed|key Escape
tower floors|tap 79 440
tower floors closed|key Escape
invasion areas|tap 79 550
invasion areas closed|key Escape
squads|tap 79 660
squads closed|key Escape
raid panel|tap 79 770; wait 2
raid panel closed|key Escape
collection event|tap 1000 329
collection event closed|key Escape
special offer|tap 1000 440
special offer closed|tap 1010 234
missions|tap 350 1820
missions closed|key Escape
expeditions|tap 490 1820
expeditions closed|key Escape
sub menu|tap 960 1820; wait 1
banish points|tap 119 1803
banish points closed|key Escape
collection|tap 300 1803
collection closed|key Escape
collection rewards|tap 480 1803
collection rewards closed|key Escape
map select|tap 209 1583
map 1|tap 139 469; tap 540 1670
explore types|tap 540 1325
run citizen list|tap 540 716
prepare buff chosen|tap 164 1160; wait 1
sheet closed|key Escape; wait 1; key Escape; wait 1; key Escape
inventory|tap 630 1583
sale|tap 340 1630; tap 940 1226; tap 940 1226; tap 940 1226; tap 940 1226; tap 940 1226
sold|tap 900 1630; wait 2
burning|tap 740 1630; tap 940 823
burnt|tap 900 1630; tap 370 1150; wait 2
inventory closed|tap 980 269
workshop|top; tap 220 680
workshop target|tap 259 530; tap 540 822
workshop material|tap 239 1100; tap 540 620
workshop level-up|tap 540 1610; wait 2
workshop closed|tap 540 1610; tap 980 320
defence start|tap 79 219; tap 540 1560
gate floor|tap 370 1150
gate citizens|tap 540 1154
guard placed|tap 540 716; wait 2
defence fight|tap 79 219; tap 540 1560; wait 8
defence result|wait 40
defence reward|tap 540 1130; wait 2; tap 540 960; tap 540 960; tap 540 960; key Escape
shop gold for rubies|tap 179 59; wait 2; tap 209 749
purchase|tap 370 1150; wait 2
purchase revealed|tap 540 960; tap 540 960; tap 540 960
store rubies|tap 1010 234; tap 500 59; wait 3; tap 540 681; wait 3
store revealed|tap 540 960; tap 540 960; tap 540 960
shop left|tap 1010 234
raid search|tap 79 770; wait 2; tap 540 1670; wait 3
raiders|tap 760 1460; tap 540 716
raid|tap 540 1750; wait 30
raid result|wait 20
raid home|tap 540 1450; wait 8
raider home|top; tap 640 1090; wait 2; tap 540 1655; wait 2
mailbox|tap 1000 219
mail taken|tap 870 538; wait 2
mail revealed|tap 540 960; tap 540 960; tap 540 960; tap 540 960
tower|tap 79 440
tower sheet|tap 340 1690; tap 540 716
tower sheet closed|key Escape; wait 1; key Escape; wait 1; key Escape
collection reward|tap 1000 329; tap 925 572; wait 2
collection reward revealed|tap 540 960; tap 540 960; tap 540 960; key Escape
invasion|tap 79 550; tap 283 933
invasion start|tap 540 1625; next InvasionScene; wait 10
invasion result|wait 60
invasion home|tap 540 1520; next LobbyScene; wait 3
invasion reward|tap 540 1290; wait 2; tap 540 960; tap 540 960; tap 540 960; tap 540 960; key Escape
settings|tap 770 1820
languages|tap 770 1070
korean|tap 350 590; next LobbyScene
settings in korean|tap 770 1820
logout|tap 310 1520; next LoginScene; wait 3
second start|restart; scene LoginScene 1; wait 5
guest login|tap 540 1020; wait 3
guest login confirmed|tap 370 1150; wait 5
touch to start|tap 540 960; scene LobbyScene 1
floor 1 kept|top; tap 150 520
ROAD
)

starts=1
start_game 1
while IFS='|' read -r name actions; do
  [ -z "$name" ] && continue
  mark=$(wc -l <"$game_log" 2>/dev/null || echo 0)
  IFS=';' read -ra list <<<"$actions"
  for action in "${list[@]}"; do
    read -ra words <<<"$action"
    case "${words[0]}" in
      tap) tap "${words[1]}" "${words[2]}" ;;
      key) key "${words[1]}" ;;
      wait) wait_s "${words[1]}" ;;
      scene) wait_scene "${words[1]}" "${words[2]}" ;;
      next) wait_next "${words[1]}" ;;
      restart) stop_game; start_game $((++starts)) ;;
      stop) stop_game ;;
      start) start_game $((++starts)) ;;
      stock) stock ;;
      noname) : >"$config" ;;
      drag) drag "${words[1]}" "${words[2]}" "${words[3]}" ;;
      top) top ;;
    esac
  done
  shot "${name// /_}"
done <<<"$road"
stop_game
echo "play-road.sh: $n screenshots in $out"

#!/usr/bin/env bash
# A landscape window shows the game framed in its middle, corner buttons included, and a real
# pointer there presses what it is over: the start button, then the mode select's play.
set -euo pipefail
build=$1
source "$(dirname "$0")/real_window.sh"
size=960x540
work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$work"' EXIT

{ read -r options_x _; read -r play_x play_y; } < <("$build/bin/rune-drive" --size $size <<'SCRIPT'
until screen == title 200
wait 80
where options
tap start
wait 90
where play
SCRIPT
)
# The picture is the middle 3:4 of the window: 540 * 3 / 4 = 405 wide.
for x in "$options_x" "$play_x"; do
    (( x > (960 - 405) / 2 && x < (960 + 405) / 2 )) || {
        echo "a button is at x $x, outside the picture"
        exit 1
    }
done

SDL_AUDIODRIVER=none "$build/bin/rune-tapper" --verbose --size $size --data-dir "$work/save" \
    2>"$work/log" &
game=$!

repeat_until "SPAWN GAME" tap "$play_x" "$play_y"
kill -TERM "$game"
wait "$game"

#!/usr/bin/env bash
# Installs the game, moves it, and pops its first knight with a real pointer in a real window.
set -euo pipefail
build=$1
source "$(dirname "$0")/real_window.sh"
work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"

read -r play_x play_y < <("$build/bin/rune-drive" --size 320x570 <<'SCRIPT'
until screen == title 200
wait 80
tap start
wait 90
where play
SCRIPT
)

# There is no sound card either, and the game must not mind.
SDL_AUDIODRIVER=none "$work/moved/bin/rune-tapper" --verbose --size 320x570 \
    --data-dir "$work/save" 2>"$work/log" &
game=$!

draw_v() {
    xdotool mousemove 100 250 mousedown 1
    for step in {1..20}; do
        xdotool mousemove $((100 + 6 * step)) $((250 + 13 * (step <= 10 ? step : 20 - step))) sleep 0.03
    done
    xdotool mouseup 1
}

repeat_until "SPAWN GAME" tap "$play_x" "$play_y"
repeat_until "ADVANCING STATE:WAIT_FOR_ELEMENT_A" draw_v

kill -TERM "$game"
wait "$game"
"$build/bin/rune-drive" --data-dir "$work/save" <<<"expect store:shapesDrawn > 0"

#!/usr/bin/env bash
# Whatever stops the game from starting gives one clear line and a failing exit.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
game=("$work/bin/rune-tapper" --data-dir "$work/save")
# A server that resets as its last client leaves signals xvfb-run, whose cleanup then
# now and again fails and ends it with 5 whatever the game said; so it never resets.
x=(xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -noreset")

refuses() {
    local text=$1 status=0 said
    shift
    said=$(timeout 120 "$@" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$text"* && $said != *$'\n'* ]] && return
    echo "$* ended with $status and said: $said"
    exit 1
}

refuses --nonsense "${game[@]}" --nonsense
refuses WIDTHxHEIGHT "${game[@]}" --size 3
refuses display env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "${game[@]}"

truncate --size 100 "$work/share/rune-tapper/art/ui-0.page"
refuses ui-0.page "${x[@]}" "${game[@]}"
rm "$work/share/rune-tapper/art/index"
refuses art/index "${x[@]}" "${game[@]}"

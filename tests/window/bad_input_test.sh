#!/usr/bin/env bash
# Whatever stops the game from starting gives one clear line and a failing exit.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
game=("$work/bin/rune-tapper" --data-dir "$work/save")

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
refuses ui-0.page xvfb-run --auto-servernum "${game[@]}"
rm "$work/share/rune-tapper/art/index"
refuses art/index xvfb-run --auto-servernum "${game[@]}"

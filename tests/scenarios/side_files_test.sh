#!/usr/bin/env bash
# What stands in the player's folder in the place of a file is refused in a line, and the game goes
# on to its title.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pipes" "$work/device"
mkfifo "$work/pipes/settings.toml" "$work/pipes/analytics.jsonl"
echo "old_save.path = '/dev/zero'" >"$work/device/settings.toml"

reaches_title() {
    local folder=$1 said
    shift
    said=$(timeout 60 "$drive" --data-dir "$folder" 2>&1 <<<$'until screen == title 400\nexpect screen == title') || {
        echo "$folder: $said"
        exit 1
    }
    for words in "$@"; do
        [[ $said == *"$words"* ]] || { echo "$folder did not say \"$words\": $said"; exit 1; }
    done
}

reaches_title "$work/pipes" "settings.toml is a named pipe" "analytics.jsonl is a named pipe"
reaches_title "$work/device" "/dev/zero is a device"

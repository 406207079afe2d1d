# What the real-window tests share: the game's log, and a pointer driven through xdotool.
# Expects $work (a scratch folder) and $game (the game's process id) to be set by the test.

# Repeats a command until the game logs a text, so that a slow machine only takes longer.
repeat_until() {
    local text=$1
    shift
    for _ in {1..200}; do
        grep -q "$text" "$work/log" && return
        kill -0 "$game" || break
        "$@"
        sleep 0.5
    done
    cat "$work/log"
    echo "never logged: $text"
    exit 1
}

tap() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

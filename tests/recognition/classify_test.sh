#!/bin/sh
# Runs rune-classify, given as the first argument, as a user would.
set -eux
classify=$1
strokes='V -50,50 0,-50 50,50
Z 0,90 0,-90

NONE 1,1 nan,inf'

test "$(echo "$strokes" | "$classify" | xargs)" = "V VERT_LINE NONE"
echo "$strokes" | "$classify" --report | grep 'gestures right *50.0 %'
echo "$strokes" | "$classify" --report | grep 'Z -> VERT_LINE'

for bad in 'V 1,2 3' 'V 1,2x' 'V' '1,2 3,4'; do
    if said=$(printf '%s\n%s\n' "$strokes" "$bad" | "$classify" 2>&1); then exit 1; fi
    echo "$said" | grep 'line 5'
done
if "$classify" no-such-file; then exit 1; fi

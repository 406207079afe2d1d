#!/usr/bin/env bash
# A copy of the installed game whose map runs its road out of reach: the campaign button gives a
# notice with the reason, and the title stays.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
# The driver finds the resources beside it, as the game does.
cp "$build/bin/rune-drive" "$work/bin/"

/usr/bin/python3 - "$work/share/rune-tapper/map" <<'PYTHON'
import struct
import sys

import lz4.block
import msgpack

path = sys.argv[1]
data = open(path, "rb").read()
if data[0] == 0xC9:  # An ext 32 of type 99, the length as an int 32, then the LZ4 block.
    length = struct.unpack(">i", data[7:11])[0]
    data = lz4.block.decompress(data[11:], uncompressed_size=length)
level = msgpack.unpackb(data, strict_map_key=False)
nodes = level[5][0][1][0][0]  # The nodes of the first path of the first path layer.
nodes[1][0], nodes[2][0] = 3e38, -3e38
open(path, "wb").write(msgpack.packb(level, use_single_float=True))
PYTHON

"$work/bin/rune-drive" --data-dir "$work/save" 2>"$work/log" <<'SCRIPT' || { cat "$work/log"; exit 1; }
store tutorialShown 1
until screen == title 200
wait 80
tap start
until popup == MODE_SELECT 60
wait 30
tap campaign
wait 120
expect screen == title
expect popup == MODE_SELECT
expect count:notice == 1
tap campaign
SCRIPT
reason='"map" could not be loaded. (map: node 1 of its road lies out of reach)'
grep -qF "$reason" "$work/log" || { cat "$work/log"; exit 1; }

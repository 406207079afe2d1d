"""Checks level files against Python's MessagePack and LZ4: interop_test.py REWRITER.

With --seeds FOLDER, writes its sample files there for the fuzzer instead.
"""
import pathlib
import struct
import subprocess
import sys

import lz4.block
import msgpack


def value(i=0, f=0.0, b=False, s=None):
    return [i, f, b, s]


def tile(name):
    return [name, 0, 0, False, 0, None]


def pack(level):
    return msgpack.packb(level, use_single_float=True)


def compress(document):
    return lz4.block.compress(document, store_size=False)


def frame(document):
    block = compress(document)
    return struct.pack(">BIbBi", 0xC9, len(block) + 5, 99, 0xD2, len(document)) + block


def unframe(file):
    tag, size, kind, form, length = struct.unpack(">BIbBi", file[:11])
    assert (tag, size, kind, form) == (0xC9, len(file) - 6, 99, 0xD2), file[:11]
    return lz4.block.decompress(file[11:], uncompressed_size=length)


def bare(paths=(), notes=None):
    return [0, 0, 0, 0, [], list(paths), [], {} if notes is None else {"n": value(s=notes)}]


def grid(*columns):
    rows = max(map(len, columns))
    cells = [tile(c[y] if y < len(c) else None) for y in range(rows) for c in columns]
    return [0, len(columns) - 1, 0, rows - 1, [["t", cells]], [], [], {"time": value(f=1.0)}]


# Every record, with a different value in each field.
FULL = [
    -1, 300, -2, 3,
    [["tiles", [["grass", -40, 70000, True, 90, {"checkpoint_id": value(7)}], tile(None)]]],
    [["paths", [[
        [[1.0, 2.0, {"k": value(b=True)}, 0.5, 4.0], [1.0, 12.0, None, 0.0, 0.0]],
        False, [[0, 1, 10.0, [0.0, 1.0], 30.0, 0.25]], 10.0,
    ]]]],
    [["shapes", [[
        [[1.0, 2.0, 3.0, 4.0]], [0, 1, 2], [["edge", True, 3, 1.5, 2.5, 3.5, 4.5]],
        [[5, 6, 7, [[0.5, 1.5, 2.5, 3.5]], [2, 1]]], -200, "stone",
    ]], [[0, "tree", [8.0, 9.0], True]]]],
    {"notes": value(s="é" * 40), "time": value(f=1.0)},
]


def check(rewriter):
    def rewrite(file):
        return subprocess.run([rewriter], input=file, stdout=subprocess.PIPE, check=True).stdout

    document = pack(FULL)
    short_prefix = msgpack.packb(len(document)) + compress(document)
    for name, file in {
        "plain": document,
        "compressed": frame(document),
        "short prefixes": msgpack.packb(msgpack.ExtType(99, short_prefix)),
        "long record": pack(FULL + [{"new": [1, [2]]}, None]),
    }.items():
        assert unframe(rewrite(file)) == document, name

    short_node = pack(bare([["p", [[[[1.0, 2.0]]]]]]))
    assert rewrite(short_node) == pack(bare([["p", [[[[1.0, 2.0, None, 0.0, 0.0]], False, [], 0.0]]]]))

    by_size = {len(d): d for d in (pack(bare(notes="x" * n)) for n in range(64))}
    assert rewrite(by_size[63]) == by_size[63]
    assert unframe(rewrite(by_size[64])) == by_size[64]


def write_seeds(folder):
    timeline = grid(
        ["mode_castlexhits", "special_mc"],
        ["timed", "bal_group1", "bal_v", "bal_group", "enemy_regular", "mark", "groupstart"],
        ["bal_z", "bal_sausage", "bal_secondary_group", "enemy_dark", "groupend", "rewind"],
    )
    for name, level in {"full": FULL, "timeline": timeline}.items():
        (folder / name).write_bytes(pack(level))
        (folder / f"{name}-compressed").write_bytes(frame(pack(level)))


if sys.argv[1] == "--seeds":
    write_seeds(pathlib.Path(sys.argv[2]))
else:
    check(sys.argv[1])

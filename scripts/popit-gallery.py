#!/usr/bin/env python3
"""Pictures of every pop-it design at phone sizes, and one press frame by frame.

For each screen size, one sheet: a row per design (rainbow square, heart, honeycomb), its
columns the full board, the board half popped and the refilled board, each at half size.
Bubbles are touched where the scene dump puts them, never at fixed pixels. A strip of six
frames shows one press from the frame before the touch until the dimple has settled.

    scripts/popit-gallery.py --game build/release/calmbox --out docs/gallery [--prefix before-]
"""
import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

DESIGNS = ["RainbowSquare", "Heart", "Honeycomb"]
SIZES = [(540, 960), (720, 1600)]
SETTLE = 20  # frames before the first touch


def run_game(game, workdir, size, seed, frames, script=(), dumps=(), shots=()):
    path = os.path.join(workdir, "input.txt")
    with open(path, "w") as f:
        f.write("\n".join(script) + "\n")
    cmd = [game, "--headless", "--scene", "Popit", "--size", f"{size[0]}x{size[1]}", "--seed", str(seed),
           "--frames", str(frames), "--input", path, "--prefs", os.path.join(workdir, "prefs.json")]
    for frame, out in dumps:
        cmd += ["--dump", f"{frame}:{out}"]
    for frame, out in shots:
        cmd += ["--screenshot", f"{frame}:{out}"]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
    done = subprocess.run(cmd, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.exit(f"gallery: the game failed:\n{done.stderr}")


def dump(game, workdir, size, seed, frame):
    out = os.path.join(workdir, "dump.json")
    run_game(game, workdir, size, seed, frame, dumps=[(frame, out)])
    with open(out) as f:
        return json.load(f)


def shown_design(state):
    return next((o["name"] for o in state["objects"] if o["name"] in DESIGNS and o["activeSelf"]), None)


def bubbles(state):
    return [o["screenPosition"][:2] for o in state["objects"]
            if o["tag"] == "obj" and o["activeInHierarchy"] and o["screenPosition"]]


def seeds_per_design(game, workdir, size):
    found = {}
    for seed in range(1, 40):
        name = shown_design(dump(game, workdir, size, seed, 2))
        found.setdefault(name, seed)
        if all(d in found for d in DESIGNS):
            return found
    sys.exit(f"gallery: no seed shows every design ({found})")


def pop_script(points, start):
    """Two fingers take turns, each bubble touched for one frame; returns lines and last frame."""
    lines, frame = [], start
    for i, (x, y) in enumerate(points):
        finger = 1 + i % 2
        lines += [f"{frame + 1} touch {finger} {x:.0f} {y:.0f}", f"{frame + 2} lift {finger}"]
        frame += 2
    return lines, frame


# ---- PNG in and out, RGB, without outside packages ----

def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
    raw, bpp = zlib.decompress(idat), 4 if colour == 6 else 3
    stride, rows, prev, i = width * bpp, [], bytearray(width * bpp), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def half(rows):
    return [[tuple((a[k] + b[k] + c[k] + d[k]) // 4 for k in range(3))
             for a, b, c, d in zip(r0[::2], r0[1::2], r1[::2], r1[1::2])] for r0, r1 in zip(rows[::2], rows[1::2])]


def grid(cells, columns, gap=8, background=(255, 255, 255)):
    cell_h, cell_w = len(cells[0]), len(cells[0][0])
    rows_n = (len(cells) + columns - 1) // columns
    out = [[background] * (columns * (cell_w + gap) + gap) for _ in range(rows_n * (cell_h + gap) + gap)]
    for i, cell in enumerate(cells):
        x0, y0 = gap + (i % columns) * (cell_w + gap), gap + (i // columns) * (cell_h + gap)
        for y, row in enumerate(cell):
            out[y0 + y][x0:x0 + cell_w] = row
    return out


def board_sheet(game, workdir, size, seeds, out):
    cells = []
    for name in DESIGNS:
        seed = seeds[name]
        points = bubbles(dump(game, workdir, size, seed, SETTLE))
        half_lines, half_frame = pop_script(points[:len(points) // 2], SETTLE)
        all_lines, last = pop_script(points, SETTLE)
        # The half-popped picture comes from a run that stops popping halfway.
        run_game(game, workdir, size, seed, half_frame + 21, script=half_lines,
                 shots=[(half_frame + 20, os.path.join(workdir, "half.png"))])
        run_game(game, workdir, size, seed, last + 151, script=all_lines,
                 shots=[(SETTLE, os.path.join(workdir, "full.png")), (last + 150, os.path.join(workdir, "refilled.png"))])
        for kind in ("full", "half", "refilled"):
            cells.append(half(read_png(os.path.join(workdir, f"{kind}.png"))))
    write_png(out, grid(cells, 3))


def press_strip(game, workdir, size, seed, out):
    points = bubbles(dump(game, workdir, size, seed, SETTLE))
    x, y = points[len(points) // 2]
    frames = [SETTLE - 1, SETTLE + 1, SETTLE + 2, SETTLE + 3, SETTLE + 5, SETTLE + 10]
    shots = [(f, os.path.join(workdir, f"press-{f}.png")) for f in frames]
    run_game(game, workdir, size, seed, frames[-1] + 1,
             script=[f"{SETTLE + 1} touch 1 {x:.0f} {y:.0f}", f"{SETTLE + 2} lift 1"], shots=shots)
    box = 180
    cells = []
    for _, path in shots:
        rows = read_png(path)
        top = len(rows) - int(y) - box // 2  # image rows run top down, screen y bottom up
        left = int(x) - box // 2
        cells.append([row[left:left + box] for row in rows[top:top + box]])
    write_png(out, grid(cells, len(cells)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--prefix", default="", help="put before every file name (e.g. before-)")
    parser.add_argument("--no-press", action="store_true", help="skip the press strip")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    game = os.path.abspath(args.game)
    with tempfile.TemporaryDirectory() as workdir:
        for size in SIZES:
            seeds = seeds_per_design(game, workdir, size)
            sheet = os.path.join(args.out, f"{args.prefix}popit-boards-{size[0]}x{size[1]}.png")
            board_sheet(game, workdir, size, seeds, sheet)
            print(sheet)
        if not args.no_press:
            seeds = seeds_per_design(game, workdir, SIZES[0])
            strip = os.path.join(args.out, f"{args.prefix}popit-press-sequence.png")
            press_strip(game, workdir, SIZES[0], seeds["Heart"], strip)
            print(strip)


if __name__ == "__main__":
    main()

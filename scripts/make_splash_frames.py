#!/usr/bin/env python3
"""Draws the splash intro: a dusk skyline seen through a sniper's scope that sweeps, settles and flashes.

Writes the FRAMES pictures that the splash scene's video player shows in turn, COLUMNS to a strip: content/splash/
intro_strip0.png and on. A strip is read when the intro first reaches it, so that the splash's first frame
decodes one strip, not the whole intro. Plain Python: the PNGs are written with zlib.
"""
import math
import pathlib
import random
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 256, 144
FRAMES, COLUMNS = 36, 6
ROWS = (FRAMES + COLUMNS - 1) // COLUMNS


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def skyline(seed=4):
    """Roof heights per column of the panorama, twice as wide as a frame so that the scope can pan."""
    rng = random.Random(seed)
    roofs = []
    while len(roofs) < WIDTH * 2:
        width = rng.randint(8, 26)
        height = rng.randint(34, 80)
        antenna = rng.random() < 0.25
        for x in range(width):
            top = height + (10 if antenna and width // 2 - 1 <= x <= width // 2 else 0)
            roofs.append(top)
        roofs.extend([rng.randint(8, 16)] * rng.randint(0, 3))
    roofs = roofs[:WIDTH * 2]
    # The tower the scope settles on, with its lookout standing on the roof.
    for x in range(TOWER - 14, TOWER + 14):
        roofs[x] = TOWER_HEIGHT
    return roofs


def windows(seed=9):
    rng = random.Random(seed)
    return {(x, y) for x in range(0, WIDTH * 2, 4) for y in range(4, 60, 5) if rng.random() < 0.18}


# Where the pan ends: the tower under the crosshair, its roof a little below the centre.
TOWER, TOWER_HEIGHT = int(WIDTH * 0.9 + WIDTH / 2), 60
ROOFS = skyline()
LIT = windows()
SKY_TOP, SKY_LOW, SUN = (18, 24, 58), (236, 132, 64), (255, 214, 140)
BUILDING, WINDOW, RETICLE = (22, 20, 30), (255, 196, 96), (200, 30, 30)


def frame(index):
    t = index / (FRAMES - 1)
    # The scope pans across the skyline, slows, and closes in on one roof.
    settle = 1 - (1 - min(1.0, t / 0.7)) ** 3
    pan = settle * WIDTH * 0.9
    zoom = 1 + 0.8 * settle
    radius = 52 + 20 * settle
    cx, cy = WIDTH / 2, HEIGHT / 2
    flash = max(0.0, (t - 0.86) / 0.14)
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            # Scene coordinates under the scope's magnification.
            sx = pan + cx + (x - cx) / zoom
            sy = cy + (y - cy) / zoom
            height_from_bottom = HEIGHT - sy
            column = int(sx) % (WIDTH * 2)
            lookout = abs(sx - TOWER) < 2.2 and TOWER_HEIGHT <= height_from_bottom < TOWER_HEIGHT + 9
            head = math.hypot(sx - TOWER, height_from_bottom - TOWER_HEIGHT - 11) < 2.2
            if height_from_bottom < ROOFS[column] or lookout or head:
                lit = (column - column % 4, int(height_from_bottom) - int(height_from_bottom) % 5 + 4) in LIT
                colour = WINDOW if lit and int(height_from_bottom) % 5 < 3 and column % 4 < 2 else BUILDING
            else:
                colour = mix(SKY_TOP, SKY_LOW, min(1.0, sy / HEIGHT * 1.25))
                sun = math.hypot(sx - WIDTH * 0.55, sy - HEIGHT * 0.5)
                if sun < 14:
                    colour = SUN
                elif sun < 22:
                    colour = mix(SUN, colour, (sun - 14) / 8)
            d = math.hypot(x - cx, y - cy)
            if d > radius:
                colour = (0, 0, 0)
            elif d > radius - 3:
                colour = (10, 10, 10)
            elif (abs(x - cx) < 0.6 or abs(y - cy) < 0.6) and d > 6:
                colour = RETICLE
            elif d < 1.5:
                colour = RETICLE
            if flash > 0:
                colour = mix(colour, (255, 250, 235), flash * (1 - d / (radius * 3)))
            row += bytes(colour)
        rows.append(row)
    return rows


def png(width, height, rows):
    raw = b"".join(b"\0" + bytes(r) for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def strip_file(strip):
    """The strip's file, as the splash scene names it in the content folder."""
    return f"splash/intro_strip{strip}.png"


def main():
    folder = ROOT / "content/splash"
    folder.mkdir(parents=True, exist_ok=True)
    for strip in range(ROWS):
        rows = [bytearray(WIDTH * COLUMNS * 3) for _ in range(HEIGHT)]
        for i in range(strip * COLUMNS, min(FRAMES, (strip + 1) * COLUMNS)):
            left = (i % COLUMNS) * WIDTH * 3
            for y, row in enumerate(frame(i)):
                rows[y][left:left + WIDTH * 3] = row
        (ROOT / "content" / strip_file(strip)).write_bytes(png(WIDTH * COLUMNS, HEIGHT, rows))


if __name__ == "__main__":
    main()

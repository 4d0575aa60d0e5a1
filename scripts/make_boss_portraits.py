#!/usr/bin/env python3
"""Draws the ten bosses' portraits, one per block of five missions: content/ui/bosses.png, a row of
SIZE x SIZE busts (head, headgear, eyes, collar) on backgrounds of their own. The game scene's sprites
boss0 to boss9 are its squares, left to right. Plain Python: the PNG is written with zlib.
"""
import math
import pathlib

import make_splash_frames as png_writer

ROOT = pathlib.Path(__file__).resolve().parent.parent
SIZE = 96
COUNT = 10
# background, headgear, skin, collar, and whether the headgear is a beret (else a helmet), a scar, shades
BOSSES = [
    ((64, 92, 120), (40, 44, 40), (208, 160, 128), (80, 96, 64), True, False, False),
    ((120, 72, 56), (150, 30, 30), (190, 140, 110), (60, 60, 70), True, True, False),
    ((70, 110, 80), (88, 96, 64), (160, 116, 90), (40, 50, 40), False, False, True),
    ((110, 100, 70), (30, 30, 34), (214, 176, 140), (110, 90, 60), True, False, True),
    ((90, 70, 110), (70, 80, 90), (140, 100, 76), (30, 30, 40), False, True, False),
    ((60, 80, 100), (180, 170, 140), (200, 150, 120), (90, 70, 50), False, False, False),
    ((120, 90, 60), (30, 60, 110), (170, 124, 96), (40, 40, 40), True, True, True),
    ((80, 110, 110), (100, 40, 40), (220, 180, 150), (60, 80, 90), False, False, True),
    ((110, 60, 80), (20, 20, 24), (150, 108, 84), (120, 20, 30), True, False, False),
    ((50, 50, 60), (140, 120, 40), (196, 150, 120), (20, 20, 20), False, True, True),
]


def pixel(boss, x, y):
    background, gear, skin, collar, beret, scar, shades = boss
    cx, cy = SIZE / 2, SIZE * 0.46
    head = math.hypot((x - cx) / 0.82, y - cy) < SIZE * 0.25
    shoulders = y > SIZE * 0.72 and abs(x - cx) < SIZE * 0.44 - (SIZE - y) * 0.2
    if shoulders:
        return collar
    if head:
        eye_y = cy - SIZE * 0.02
        eye = any(math.hypot(x - (cx + dx), y - eye_y) < SIZE * 0.035 for dx in (-SIZE * 0.09, SIZE * 0.09))
        if shades and abs(y - eye_y) < SIZE * 0.04 and abs(x - cx) < SIZE * 0.16:
            return (16, 16, 18)
        if eye:
            return (24, 20, 18)
        if scar and abs((x - cx) - (y - cy) * 0.6 - SIZE * 0.08) < 1.2 and cy < y < cy + SIZE * 0.16:
            return (120, 50, 50)
        if abs(y - (cy + SIZE * 0.13)) < 1.5 and abs(x - cx) < SIZE * 0.07:
            return (110, 60, 50)  # the mouth
        if beret and y < cy - SIZE * 0.1 and (y - cy) < -(x - cx) * 0.35 - SIZE * 0.06:
            return gear
        if not beret and y < cy - SIZE * 0.08:
            return gear
        return skin
    if not beret and abs(x - cx) < SIZE * 0.3 and cy - SIZE * 0.3 < y < cy - SIZE * 0.08:
        return gear  # the helmet's brim
    return background


def main():
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for boss in BOSSES:
            for x in range(SIZE):
                row += bytes(pixel(boss, x, y))
        rows.append(row)
    out = ROOT / "content/ui/bosses.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png_writer.png(SIZE * COUNT, SIZE, rows))


if __name__ == "__main__":
    main()

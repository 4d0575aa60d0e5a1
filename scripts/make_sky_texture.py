#!/usr/bin/env python3
"""Draws the sky panoramas under content/sky/: each a gradient from the haze below the horizon to the colour
overhead with soft clouds about the horizon (clouds.png the clear day of the town, and one for each other
setting, for the practice range and for the menu). Each wraps around the compass (u), so that scrolling it turns the sky; v runs from straight down
(bottom row) to straight up. Plain Python: the PNG is written with zlib.
"""
import math
import pathlib
import random

import make_splash_frames as png_writer

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 512, 128
# Name: haze below the horizon, the horizon, overhead, the clouds, how much of the band they cover (0..1).
SKIES = {
    "clouds": ((184, 200, 216), (200, 216, 232), (96, 146, 210), (246, 246, 250), 0.4),
    "dusk": ((120, 96, 110), (238, 160, 110), (60, 70, 130), (250, 200, 170), 0.45),
    "desert": ((214, 196, 166), (232, 220, 196), (120, 170, 220), (250, 246, 236), 0.25),
    "overcast": ((196, 202, 210), (214, 220, 226), (150, 164, 180), (232, 236, 240), 0.75),
    "jungle": ((150, 176, 160), (196, 214, 200), (104, 150, 176), (236, 242, 236), 0.55),
    "night": ((34, 30, 50), (66, 56, 88), (22, 20, 44), (84, 74, 104), 0.35),
    # The practice range's spring morning and the menu's sunset.
    "morning": ((200, 206, 186), (236, 232, 206), (110, 164, 222), (252, 248, 240), 0.3),
    "sunset": ((110, 80, 84), (214, 112, 74), (34, 38, 86), (244, 170, 130), 0.5),
}


def lattice(seed, cells_u, cells_v):
    rng = random.Random(seed)
    return [[rng.random() for _ in range(cells_u)] for _ in range(cells_v + 1)]


def noise(grid, u, v):
    """Smooth value noise that wraps in u."""
    cells_u, cells_v = len(grid[0]), len(grid) - 1
    x, y = u * cells_u, v * cells_v
    i, j = int(x), min(int(y), cells_v - 1)
    fx, fy = x - i, y - j
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = grid[j][i % cells_u], grid[j][(i + 1) % cells_u]
    c, d = grid[j + 1][i % cells_u], grid[j + 1][(i + 1) % cells_u]
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy


def draw(name, haze, horizon, zenith, cloud, cover_share):
    octaves = [(lattice(1, 8, 4), 0.55), (lattice(2, 16, 8), 0.3), (lattice(3, 32, 16), 0.15)]
    rows = []
    for y in range(HEIGHT):
        v = 1 - (y + 0.5) / HEIGHT  # rows are written from the top
        row = bytearray()
        for x in range(WIDTH):
            u = (x + 0.5) / WIDTH
            if v < 0.5:
                colour = png_writer.mix(haze, horizon, v / 0.5)
            else:
                colour = png_writer.mix(horizon, zenith, min(1.0, (v - 0.5) / 0.35))
            # Clouds gather a little above the horizon and thin out toward the top.
            band = math.exp(-((v - 0.64) / 0.16) ** 2)
            density = sum(noise(grid, u, v) * weight for grid, weight in octaves)
            cover = max(0.0, min(1.0, (density - 0.8 + cover_share) * 3.5)) * band
            row += bytes(png_writer.mix(colour, cloud, cover))
        rows.append(row)
    out = ROOT / f"content/sky/{name}.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png_writer.png(WIDTH, HEIGHT, rows))


def main():
    for name, colours in SKIES.items():
        draw(name, *colours)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the banner pictures of the game's own modes into content/ui/: a zombie walking out of a green dusk and a
practice target on its range. The banners show them when the deployment promotes no other game."""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 420, 160


def write_png(path, pixels):
    """`pixels` is a list of rows, top row first, of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def picture(shade):
    return [[shade(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]


def zombie(x, y):
    sky = blend((28, 52, 30), (120, 160, 70), y / HEIGHT)
    ground = y > 128
    colour = blend((40, 50, 30), (20, 26, 16), (y - 128) / 32) if ground else sky
    moon = math.hypot(x - 330, y - 40) < 22
    if moon:
        colour = (230, 235, 190)
    # A zombie seen from the side: body, head, and arms reaching forward.
    body = abs(x - 150) < 16 and 62 < y < 130
    head = math.hypot(x - 152, y - 48) < 14
    arms = 74 < y < 84 and 150 < x < 205
    legs = 128 <= y < 150 and (abs(x - 142) < 6 or abs(x - 160) < 6)
    if body or head or arms or legs:
        colour = (60, 96, 48) if not head else (90, 130, 70)
    return colour


def target(x, y):
    colour = blend((70, 110, 160), (160, 190, 210), y / 110) if y < 112 else blend((120, 100, 60), (80, 66, 40),
                                                                                      (y - 112) / 48)
    d = math.hypot(x - 210, y - 70)
    if d < 54:
        ring = int(d // 11)
        colour = [(200, 40, 40), (240, 240, 240), (200, 40, 40), (240, 240, 240), (200, 40, 40)][ring]
    if abs(x - 210) < 3 and 124 <= y < 150:
        colour = (70, 50, 30)
    # A crosshair over the bull's eye.
    if (abs(x - 210) < 1 or abs(y - 70) < 1) and 6 < d < 70:
        colour = (20, 20, 20)
    return colour


for name, shade in (("ad_zombie", zombie), ("ad_practice", target)):
    write_png(ROOT / "content" / "ui" / f"{name}.png", picture(shade))

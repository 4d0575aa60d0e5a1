#!/usr/bin/env python3
"""Draws the aiming pictures of the HUD as PNG files under content/ui/: a scope view for each shop gun
(a dark surround with a clear round lens, and the gun's reticle in its colour) and the small crosshair shown
when not aiming. Everything outside the lines is transparent. Run it after changing a picture; the PNGs are
committed with it."""

import math
import struct
import zlib
from pathlib import Path

CONTENT_UI = Path(__file__).resolve().parent.parent / "content" / "ui"

# Per shop gun: its reticle's colour and style.
SCOPES = [
    ("scope0", (235, 235, 235), "duplex"),
    ("scope1", (230, 40, 40), "mil_dots"),
    ("scope2", (60, 140, 255), "chevron"),
]


def write_png(path, size, pixel):
    """`pixel(x, y)` gives (r, g, b, a) for x, y from the top-left corner."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    path.write_bytes(png)


def coverage(distance, half_width):
    """How much of a pixel a line of `half_width` covers at `distance` from its middle (a soft edge)."""
    return max(0.0, min(1.0, half_width + 0.5 - distance))


def reticle(style, u, v, scale):
    """Coverage of the reticle at (u, v), in lens radii from the centre; `scale` is pixels per radius."""
    px = 1.0 / scale
    ax, ay = abs(u), abs(v)
    thin = 0.6
    thick = 2.2
    amount = 0.0
    if style == "duplex":
        # Thick posts from the rim that thin out near the middle, with a gap around the aim point.
        for along, across in ((ax, ay), (ay, ax)):
            if 0.04 < along < 1.0:
                width = thick if along > 0.45 else thin
                amount = max(amount, coverage(across / px, width))
    elif style == "mil_dots":
        for along, across in ((ax, ay), (ay, ax)):
            if along < 1.0:
                amount = max(amount, coverage(across / px, thin))
        for step in range(1, 5):
            for cx, cy in ((step * 0.18, 0.0), (0.0, step * 0.18)):
                amount = max(amount, coverage(math.hypot(ax - cx, ay - cy) / px, 3.0))
    else:
        # A chevron under the aim point, a level line through it.
        if v >= 0 and ax < 0.12:
            amount = max(amount, coverage(abs(v - ax) / px, thin + 0.6))
        if 0.2 < ax < 1.0:
            amount = max(amount, coverage(ay / px, thin + 0.4))
        if v > 0.3 and v < 1.0:
            amount = max(amount, coverage(ax / px, thin))
    ring = abs(math.hypot(u, v) - 0.35)
    return max(amount, coverage(ring / px, thin) * (0.0 if style == "duplex" else 1.0))


def scope(name, colour, style, size=512):
    centre = (size - 1) / 2.0
    lens = size * 0.47

    def pixel(x, y):
        u, v = (x - centre) / lens, (y - centre) / lens
        r = math.hypot(u, v)
        # Outside the lens: the dark tube, with a soft rim so that the edge does not shimmer.
        dark = max(0.0, min(1.0, (r - 0.97) / 0.03))
        line = reticle(style, u, v, lens) if r < 1.0 else 0.0
        if line > 0.0:
            return (*colour, int(round(255 * max(line, dark))))
        return (8, 10, 12, int(round(235 * dark)))

    write_png(CONTENT_UI / f"{name}.png", size, pixel)


def small_crosshair(size=64):
    centre = (size - 1) / 2.0

    def pixel(x, y):
        u, v = x - centre, y - centre
        arms = max(coverage(abs(v), 1.6) if 6 < abs(u) < 26 else 0.0,
                   coverage(abs(u), 1.6) if 6 < abs(v) < 26 else 0.0)
        dot = coverage(math.hypot(u, v), 2.2)
        amount = max(arms, dot)
        return (255, 255, 255, int(round(230 * amount)))

    write_png(CONTENT_UI / "crosshair.png", size, pixel)


def main():
    CONTENT_UI.mkdir(parents=True, exist_ok=True)
    for name, colour, style in SCOPES:
        scope(name, colour, style)
    small_crosshair()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the pictures scripts/screenshots.sh made: each one shows something (not one flat colour, nor a
near-flat one) and differs from every other one. Prints what is wrong and exits 1; pure Python, reading the
game's own PNG files (8-bit RGB or RGBA, not interlaced)."""

import struct
import sys
import zlib
from pathlib import Path

# A picture shows something when this share of its pixels differs from its most common colour.
SHOWN = 0.05
# Two pictures differ when this share of their pixels does.
DIFFERENT = 0.02
# Every STEP-th pixel of every STEP-th row is compared: enough to tell screens apart, and quick.
STEP = 4


def _unfilter(kind, row, previous, bpp):
    out = bytearray(row)
    if kind == 1:
        for i in range(bpp, len(out)):
            out[i] = (out[i] + out[i - bpp]) & 0xFF
    elif kind == 2:
        for i in range(len(out)):
            out[i] = (out[i] + previous[i]) & 0xFF
    elif kind == 3:
        for i in range(len(out)):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + previous[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(len(out)):
            a = out[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            out[i] = (out[i] + predictor) & 0xFF
    elif kind != 0:
        raise ValueError(f"unknown row filter {kind}")
    return out


def read_png(path):
    """The picture's sampled pixels as (r, g, b) tuples, row by row."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("not an 8-bit RGB or RGBA picture")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * bpp
    previous = bytearray(stride)
    pixels = []
    for y in range(height):
        start = y * (stride + 1)
        row = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        previous = row
        if y % STEP == 0:
            pixels.extend(tuple(row[x:x + 3]) for x in range(0, stride, bpp * STEP))
    return pixels


def problems(paths):
    found = []
    pictures = {}
    for path in paths:
        try:
            pixels = read_png(path)
        except (OSError, ValueError, zlib.error, struct.error, TypeError) as error:
            found.append(f"{path}: cannot be read ({error})")
            continue
        counts = {}
        for p in pixels:
            counts[p] = counts.get(p, 0) + 1
        if 1 - max(counts.values()) / len(pixels) < SHOWN:
            found.append(f"{path}: nearly one flat colour")
        pictures[path] = pixels
    names = list(pictures)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            pa, pb = pictures[a], pictures[b]
            if len(pa) != len(pb):
                continue
            differing = sum(1 for p, q in zip(pa, pb) if sum(abs(x - y) for x, y in zip(p, q)) > 24)
            if differing / len(pa) < DIFFERENT:
                found.append(f"{a} and {b}: nearly the same picture")
    return found


def main():
    if len(sys.argv) < 2:
        print("usage: scripts/check_pictures.py PICTURE...", file=sys.stderr)
        return 2
    found = problems([Path(p) for p in sys.argv[1:]])
    for line in found:
        print(f"check_pictures: {line}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the interface pictures as PNG files under content/ui/: a scope view for each shop gun (a dark
surround with a clear round lens, and the gun's reticle in its colour), the small crosshair of each weapon
kind, the hit marker, the edge zones' arrows, the rounded button and panel pieces (white, nine-sliced and
tinted by the scene) and the HUD's and menus' icons. Everything outside the lines is transparent. Run it
after changing a picture; the PNGs are committed with it."""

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


def write_png(path, size, pixel, height=None):
    """`pixel(x, y)` gives (r, g, b, a) for x, y from the top-left corner; `height` defaults to `size`."""
    width, height = size, height or size
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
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


def segment(px, py, ax, ay, bx, by):
    """Distance from (px, py) to the segment from (ax, ay) to (bx, by)."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1.0)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def rounded_box(px, py, half_w, half_h, radius):
    """Signed distance to a rounded rectangle centred on the origin (negative inside)."""
    qx, qy = abs(px) - half_w + radius, abs(py) - half_h + radius
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def white(amount):
    return (255, 255, 255, int(round(255 * max(0.0, min(1.0, amount)))))


def weapon_crosshair(kind, size=96):
    """The mark at the aim point while not scoped: a gapped cross for the sniper, a ring with ticks and a
    dot for the rifle, an arc over a drop line for the bow, a chevron between two ticks for the crossbow.
    A dark halo under the white lines keeps them readable against a bright sky."""
    c = (size - 1) / 2.0

    def lines(u, v):
        if kind == "sniper":
            arms = min(segment(u, v, 10, 0, 34, 0), segment(u, v, -10, 0, -34, 0),
                       segment(u, v, 0, 10, 0, 34), segment(u, v, 0, -10, 0, -34))
            return min(arms, math.hypot(u, v) - 1.2)
        if kind == "rifle":
            ring = abs(math.hypot(u, v) - 22)
            ticks = min(segment(u, v, 22, 0, 32, 0), segment(u, v, -22, 0, -32, 0),
                        segment(u, v, 0, 22, 0, 32), segment(u, v, 0, -22, 0, -32))
            return min(ring, ticks, math.hypot(u, v) - 2.0)
        if kind == "bow":
            r = math.hypot(u, v)
            arc = abs(r - 28) if v < 8 else 99.0
            drop = segment(u, v, 0, -6, 0, 30)
            pins = min(abs(math.hypot(u, v - 10)) - 1.5, abs(math.hypot(u, v - 20)) - 1.5)
            return min(arc, drop, pins, r - 2.0)
        chevron = min(segment(u, v, -14, 12, 0, 0), segment(u, v, 14, 12, 0, 0))
        ticks = min(segment(u, v, -34, 0, -20, 0), segment(u, v, 20, 0, 34, 0))
        return min(chevron, ticks, math.hypot(u, v) - 1.5)

    def pixel(x, y):
        d = lines(x - c, y - c)
        line = coverage(d, 1.4)
        halo = coverage(d, 3.6) * 0.55
        if line >= halo:
            return white(line)
        return (10, 12, 16, int(round(255 * halo)))

    write_png(CONTENT_UI / f"cross_{kind}.png", size, pixel)


def hit_marker(size=96):
    """Four short diagonal strokes around the aim point; the game tints it red for a head."""
    c = (size - 1) / 2.0

    def pixel(x, y):
        u, v = abs(x - c), abs(y - c)
        d = segment(u, v, 12, 12, 30, 30)
        line, halo = coverage(d, 2.2), coverage(d, 4.2) * 0.5
        return white(line) if line >= halo else (10, 12, 16, int(round(255 * halo)))

    write_png(CONTENT_UI / "hit_marker.png", size, pixel)


def edge_zone(name, width, height, towards):
    """A touch zone at a screen edge: a soft shade from the edge inwards and a chevron pointing at the edge,
    the way the camera turns while it is held. `towards` is "left", "right" or "down"."""
    def pixel(x, y):
        if towards == "down":
            along, across, depth, length = x, y, height, width
            out = y / (height - 1)
        else:
            along, across, depth, length = y, x, width, height
            out = x / (width - 1) if towards == "right" else 1.0 - x / (width - 1)
        shade = out ** 2 * 0.55
        # The chevron, in the middle of the zone's length, its point towards the edge.
        u = (along - (length - 1) / 2.0) / depth
        w = (out - 0.5)
        d = min(segment(u, w, -0.22, -0.12, 0.0, 0.12), segment(u, w, 0.22, -0.12, 0.0, 0.12)) * depth
        mark = coverage(d, depth * 0.035)
        alpha = max(shade, mark * 0.9)
        grey = int(round(30 + 225 * (mark * 0.9 / alpha))) if alpha > 0 else 0
        return (grey, grey, grey, int(round(255 * alpha)))

    write_png(CONTENT_UI / f"{name}.png", width, pixel, height)


def button_piece(size=96, radius=20):
    """A rounded button, white to be tinted: a darker lip along the bottom and a thin dark outline. Its
    border (24 px) stays unstretched when sliced."""
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = rounded_box(x - c, y - c, size / 2.0 - 1.0, size / 2.0 - 1.0, radius)
        inside = coverage(d, 0.0) if d > -1.0 else 1.0
        shade = 0.7 if y > size - 7 else 1.0
        outline = coverage(abs(d + 1.5), 1.0) * 0.35
        g = int(round(255 * shade * (1.0 - outline)))
        return (g, g, g, int(round(255 * inside)))

    write_png(CONTENT_UI / "button.png", size, pixel)


def panel_piece(size=96, radius=20):
    """A rounded panel, white to be tinted, with a darker rim just inside its edge; border 24 px."""
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = rounded_box(x - c, y - c, size / 2.0 - 1.0, size / 2.0 - 1.0, radius)
        inside = coverage(d, 0.0) if d > -1.0 else 1.0
        rim = coverage(abs(d + 2.0), 0.8)
        g = int(round(255 - 60 * rim))
        return (g, g, g, int(round(255 * inside)))

    write_png(CONTENT_UI / "panel.png", size, pixel)


def frame_piece(size=96, radius=20, width=7.0):
    """A rounded ring, white to be tinted, clear inside: the mark around a chosen card; border 24 px."""
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = rounded_box(x - c, y - c, size / 2.0 - 1.0, size / 2.0 - 1.0, radius)
        ring = coverage(abs(d + width / 2.0), width / 2.0)
        return (255, 255, 255, int(round(255 * ring)))

    write_png(CONTENT_UI / "frame.png", size, pixel)


def _star(u, v, points=5, outer=0.95, inner=0.42):
    angle = math.atan2(u, -v)
    sector = 2 * math.pi / points
    a = (angle % sector) - sector / 2
    r = math.hypot(u, v)
    # The edge of a star, as the radius at this angle between its tips and its notches.
    t = abs(a) / (sector / 2)
    edge = inner + (outer - inner) * t ** 1.6
    return r - edge


def _icon_shape(name, u, v):
    """Signed distance (in icon radii, negative inside) of each icon, drawn in a unit box, y down."""
    if name == "skull":
        head = math.hypot(u, v + 0.15) - 0.62
        jaw = rounded_box(u, v - 0.45, 0.36, 0.25, 0.08)
        shape = min(head, jaw)
        eyes = min(math.hypot(u - 0.25, v + 0.1) - 0.16, math.hypot(u + 0.25, v + 0.1) - 0.16)
        nose = segment(u, v, 0, 0.12, 0, 0.25) - 0.05
        teeth = min(abs(u - 0.12), abs(u + 0.12)) - 0.03 if 0.45 < v < 0.7 else 9
        return max(shape, -min(eyes, nose, teeth))
    if name == "heart":
        a = math.hypot(u - 0.32, v + 0.25) - 0.38
        b = math.hypot(u + 0.32, v + 0.25) - 0.38
        tip = max(abs(u) + 0.75 * v - 0.6, -v - 0.1)
        return min(a, b, tip)
    if name == "arrow":
        # Pointing to the upper right, two pairs of feathers spreading back from its tail.
        shaft = segment(u, v, -0.8, 0.8, 0.6, -0.6) - 0.07
        head = min(segment(u, v, 0.75, -0.75, 0.2, -0.6), segment(u, v, 0.75, -0.75, 0.6, -0.2)) - 0.09
        feathers = min(min(segment(u, v, px, -px, px - 0.1, -px + 0.32), segment(u, v, px, -px, px - 0.32, -px + 0.1))
                       for px in (-0.45, -0.65)) - 0.06
        return min(shaft, head, feathers)
    if name == "lock":
        body = rounded_box(u, v - 0.25, 0.62, 0.5, 0.12)
        shackle = abs(math.hypot(u, v + 0.25) - 0.38) - 0.1 if v < -0.2 else abs(abs(u) - 0.38) - 0.1
        shackle = shackle if v < 0.1 else 9
        hole = math.hypot(u, v - 0.2) - 0.12
        return max(min(body, shackle), -hole)
    if name == "coin":
        r = math.hypot(u, v)
        ring = abs(r - 0.72) - 0.07
        return min(max(r - 0.95, -(r - 0.88)), ring, _star(u / 0.5, v / 0.5) * 0.5)
    if name == "star":
        return _star(u, v)
    if name == "gear":
        r = math.hypot(u, v)
        angle = math.atan2(v, u)
        teeth = 0.78 + 0.17 * (1 if math.cos(angle * 8) > 0.2 else 0)
        return max(r - teeth, -(r - 0.3))
    if name == "play":
        return max(-u - 0.5, abs(v) * 1.15 + u * 0.66 - 0.55)
    if name == "home":
        # A roof pointing up over the walls, a door cut out of them.
        roof = max(abs(u) - (v + 0.85), v + 0.05)
        walls = rounded_box(u, v - 0.35, 0.55, 0.45, 0.05)
        door = rounded_box(u, v - 0.55, 0.15, 0.27, 0.05)
        return max(min(roof, walls), -door)
    if name == "retry":
        # Most of a ring, open at the upper right, with an arrow head at its open end pointing up.
        r = math.hypot(u, v)
        angle = math.atan2(v, u)
        ring = abs(r - 0.6) - 0.12 if not -1.4 < angle < -0.3 else 9.0
        tip = max(v + 0.12, abs(u - 0.6) - (v + 0.7) * 0.55)
        return min(ring, tip)
    if name == "cart":
        basket = max(rounded_box(u, v + 0.05, 0.6, 0.35, 0.05), -(v + 0.4))
        wheels = min(math.hypot(u - 0.35, v - 0.6) - 0.14, math.hypot(u + 0.35, v - 0.6) - 0.14)
        handle = segment(u, v, -0.6, -0.3, -0.9, -0.6) - 0.06
        return min(basket, wheels, handle)
    if name == "calendar":
        # A page with a dark header band, a grid of day cells cut out of it and two binding rings.
        page = rounded_box(u, v + 0.05, 0.72, 0.7, 0.12)
        header = abs(v + 0.42) - 0.04
        cells = rounded_box((u + 0.6) % 0.4 - 0.2, (v + 0.2) % 0.35 - 0.17, 0.11, 0.1, 0.03)
        cut = cells if -0.2 < v < 0.55 and abs(u) < 0.6 else 9.0
        rings = min(segment(u, v, -0.35, -0.9, -0.35, -0.6), segment(u, v, 0.35, -0.9, 0.35, -0.6)) - 0.07
        return min(max(page, -min(cut, header)), rings)
    if name == "target":
        r = math.hypot(u, v)
        return min(abs(r - 0.75) - 0.1, abs(r - 0.42) - 0.1, r - 0.14)
    if name == "zombie":
        head = math.hypot(u, v + 0.1) - 0.68
        eyes = min(math.hypot(u - 0.25, v + 0.15) - 0.14, math.hypot(u + 0.25, v + 0.15) - 0.14)
        mouth = rounded_box(u, v - 0.3, 0.3, 0.06, 0.03)
        return max(head, -min(eyes, mouth))
    if name == "zoom":
        # A magnifying glass: a ring, a plus inside it and the handle to the lower right.
        ring = abs(math.hypot(u + 0.15, v + 0.15) - 0.5) - 0.1
        plus = min(rounded_box(u + 0.15, v + 0.15, 0.26, 0.06, 0.02), rounded_box(u + 0.15, v + 0.15, 0.06, 0.26, 0.02))
        handle = segment(u, v, 0.25, 0.25, 0.78, 0.78) - 0.12
        return min(ring, plus, handle)
    raise ValueError(name)


# The icons of ui/icons.png, left to right, ICON_SIZE pixels each; the scene defines a sprite for each.
ICONS = ["skull", "heart", "arrow", "lock", "coin", "star", "gear", "play", "home", "retry", "cart", "calendar",
         "target", "zombie", "zoom"]
ICON_SIZE = 64


def icons(size=ICON_SIZE):
    """A row of white icons in one texture, `size` pixels each, in the order of ICONS; the scene tints them."""
    c = (size - 1) / 2.0
    scale = size / 2.0 - 3.0

    def pixel(x, y):
        icon, local = divmod(x, size)
        d = _icon_shape(ICONS[icon], (local - c) / scale, (y - c) / scale) * scale
        fill = coverage(d, 0.0) if d > -1.0 else 1.0
        halo = coverage(d - 2.0, 0.0) * 0.4
        if fill >= halo:
            return white(fill)
        return (10, 12, 16, int(round(255 * halo)))

    write_png(CONTENT_UI / "icons.png", size * len(ICONS), pixel, size)


def main():
    CONTENT_UI.mkdir(parents=True, exist_ok=True)
    for name, colour, style in SCOPES:
        scope(name, colour, style)
    small_crosshair()
    for kind in ("sniper", "rifle", "bow", "crossbow"):
        weapon_crosshair(kind)
    hit_marker()
    edge_zone("edge_left", 96, 512, "left")
    edge_zone("edge_right", 96, 512, "right")
    edge_zone("edge_bottom", 768, 56, "down")
    button_piece()
    panel_piece()
    frame_piece()
    icons()


if __name__ == "__main__":
    main()

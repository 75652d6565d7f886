#!/usr/bin/env python3
"""Draws the program icon as three XPM images in assets/: a white window with
a black outline and a cyan title bar, tilted, with a grey shadow, on a
transparent ground; in 16 colours at 32 and 16 pixels, and in black and white
at 32 pixels."""

import math
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
TILT = math.radians(-12)


def inside(x, y, size, dx=0.0, dy=0.0):
    """Where (x, y) falls in the tilted window: None, 'edge', 'title' or 'body'."""
    cx = cy = size / 2
    px, py = x + 0.5 - cx - dx, y + 0.5 - cy - dy
    u = px * math.cos(TILT) + py * math.sin(TILT)
    v = -px * math.sin(TILT) + py * math.cos(TILT)
    half_w, half_h = size * 0.36, size * 0.28
    if abs(u) > half_w or abs(v) > half_h:
        return None
    edge = max(1.0, size / 28)
    if half_w - abs(u) < edge or half_h - abs(v) < edge:
        return "edge"
    return "title" if v < -half_h + size * 0.16 else "body"


def draw(size, colours):
    shadow = size / 16
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            part = inside(x, y, size)
            if part is None:
                part = "shadow" if inside(x, y, size, shadow, shadow) else "ground"
            row += colours[part][0]
        rows.append(row)
    return rows


def write(name, size, colours):
    rows = draw(size, colours)
    used = {key: value for key, value in colours.values()}
    lines = [f'"{size} {size} {len(used)} 1",']
    lines += [f'"{key} c {value}",' for key, value in used.items()]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join(lines)
    ident = name.replace("-", "_").replace(".xpm", "")
    (ASSETS / name).write_text(f"/* XPM */\nstatic char *{ident}[] = {{\n{body}\n}};\n")


SIXTEEN = {
    "ground": (" ", "None"),
    "edge": (".", "#000000"),
    "title": ("c", "#00FFFF"),
    "body": ("w", "#FFFFFF"),
    "shadow": ("g", "#808080"),
}
TWO = {
    "ground": (" ", "None"),
    "edge": (".", "#000000"),
    "title": (".", "#000000"),
    "body": ("w", "#FFFFFF"),
    "shadow": (".", "#000000"),
}

write("icon-32.xpm", 32, SIXTEEN)
write("icon-16.xpm", 16, SIXTEEN)
write("icon-32-mono.xpm", 32, TWO)

#!/usr/bin/env python3
"""Draws the program icon as three XPM images in assets/: a white window with
a black outline and a cyan title bar, tilted, with a grey shadow, on a
transparent ground; in 16 colours at 32 and 16 pixels, and in black and white
at 32 pixels. Writes the same picture as a scalable SVG too."""

import math
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
TILT = math.radians(-12)


def shape(size):
    """The untilted window about the centre of a size-pixel icon: its half
    width and height, its outline's width, its title bar's height, and how far
    its shadow falls right and down."""
    return size * 0.36, size * 0.28, max(1.0, size / 28), size * 0.16, size / 16


def inside(x, y, size, dx=0.0, dy=0.0):
    """Where (x, y) falls in the tilted window: None, 'edge', 'title' or 'body'."""
    cx = cy = size / 2
    px, py = x + 0.5 - cx - dx, y + 0.5 - cy - dy
    u = px * math.cos(TILT) + py * math.sin(TILT)
    v = -px * math.sin(TILT) + py * math.cos(TILT)
    half_w, half_h, edge, title, _ = shape(size)
    if abs(u) > half_w or abs(v) > half_h:
        return None
    if half_w - abs(u) < edge or half_h - abs(v) < edge:
        return "edge"
    return "title" if v < -half_h + title else "body"


def draw(size, colours):
    shadow = shape(size)[4]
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


def write_svg(name, size):
    """The window of inside() as shapes, in the units of a size-pixel icon."""
    half_w, half_h, edge, title, shadow = shape(size)
    centre = size / 2

    def window(offset, body):
        return (f'  <g transform="translate({centre + offset:g} {centre + offset:g}) '
                f'rotate({math.degrees(TILT):g})">\n{body}  </g>\n')

    def rect(x, y, w, h, style):
        return f'    <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" {style}/>\n'

    x, y, w, h = -half_w, -half_h, 2 * half_w, 2 * half_h
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="0 0 {size} {size}">\n')
    svg += window(shadow, rect(x, y, w, h, 'fill="#808080"'))
    svg += window(0, rect(x, y, w, h, 'fill="#FFFFFF"')
                  + rect(x, y, w, title, 'fill="#00FFFF"')
                  + rect(x + edge / 2, y + edge / 2, w - edge, h - edge,
                         f'fill="none" stroke="#000000" stroke-width="{edge:g}"'))
    svg += "</svg>\n"
    (ASSETS / name).write_text(svg)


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
write_svg("icon.svg", 32)

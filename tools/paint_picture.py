"""Paints a picture of assets/pictures/ into the bytes that Surface::DrawRGBAImage reads.

Usage: paint_picture.py <file>... > picture.bin

Each line of the files is a comment (";") or a step, and later shapes cover earlier ones:

    paint TOP [BOTTOM [GRAIN]]   the following shapes shade from one RRGGBB[AA] to another, speckled by GRAIN per cent
    disc X Y RX RY               an ellipse around a point
    box X Y W H RADIUS           a rectangle with round corners
    polygon X Y X Y ...
    define NAME ... end          keeps the steps in between for later
    place NAME X Y SCALE         runs those steps, scaled and moved to (X, Y)
"""

import itertools
import math
import random
import sys
from pathlib import Path

SIZE = 200


# Each shape gives its bounds, and a function for a point's distance from its edge, which is negative inside.

def disc(cx, cy, rx, ry):
    def distance(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        level, slope = math.hypot(u, v), math.hypot(u / rx, v / ry)
        return (level - 1) * level / slope if slope else -min(rx, ry)
    return (cx - rx, cy - ry, cx + rx, cy + ry), distance


def box(left, top, width, height, radius):
    def distance(x, y):
        dx = abs(x - left - width / 2) - width / 2 + radius
        dy = abs(y - top - height / 2) - height / 2 + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return (left, top, left + width, top + height), distance


def polygon(*coordinates):
    xs, ys = coordinates[::2], coordinates[1::2]
    corners = list(zip(xs, ys))

    def distance(x, y):
        nearest, inside = math.inf, False
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            dx, dy = bx - ax, by - ay
            along = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0), 1)
            nearest = min(nearest, math.hypot(x - ax - along * dx, y - ay - along * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -nearest if inside else nearest
    return (min(xs), min(ys), max(xs), max(ys)), distance


SHAPES = {"disc": disc, "box": box, "polygon": polygon}


class Canvas:
    def __init__(self):
        self.pixels = [(0, 0, 0, 0)] * (SIZE * SIZE)  # from 0 to 1, the colours multiplied by the alpha
        self.definitions = {}
        self.random = random.Random(0)
        self.paint("ffffff")

    def paint(self, top, bottom=None, grain=0):
        self.top, self.bottom = ([byte / 255 for byte in bytes.fromhex(colour.ljust(8, "f"))]
                                 for colour in (top, bottom or top))
        self.grain = float(grain) / 100

    def fill(self, shape, offset_x, offset_y, scale):
        (left, top, right, bottom), distance = shape
        for y, x in itertools.product(range(SIZE), repeat=2):
            u, v = (x + 0.5 - offset_x) / scale, (y + 0.5 - offset_y) / scale
            if left - 1 < u < right + 1 and top - 1 < v < bottom + 1:
                depth = min(max((v - top) / (bottom - top), 0), 1)
                *colour, alpha = (a + (b - a) * depth for a, b in zip(self.top, self.bottom))
                alpha *= min(max(0.5 - distance(u, v) * scale, 0), 1)
                light = 1 - self.grain * self.random.random()
                over = [channel * light for channel in colour] + [1]
                under = self.pixels[y * SIZE + x]
                self.pixels[y * SIZE + x] = [new * alpha + old * (1 - alpha) for new, old in zip(over, under)]

    def run(self, steps, x=0, y=0, scale=1):
        steps = iter(steps)
        for name, *arguments in steps:
            if name == "paint":
                self.paint(*arguments)
            elif name == "define":
                self.definitions[arguments[0]] = list(itertools.takewhile(lambda step: step != ["end"], steps))
            elif name == "place":
                self.run(self.definitions[arguments[0]], *map(float, arguments[1:]))
            else:
                self.fill(SHAPES[name](*map(float, arguments)), x, y, scale)

    def encode(self):
        straight = ([channel / (alpha or 1) for channel in colour] + [alpha] for *colour, alpha in self.pixels)
        return bytes([SIZE, SIZE] + [round(255 * value) for pixel in straight for value in pixel])


def main():
    lines = [line for path in sys.argv[1:] for line in Path(path).read_text().splitlines()]
    canvas = Canvas()
    canvas.run(line.split() for line in lines if line.strip() and not line.lstrip().startswith(";"))
    sys.stdout.buffer.write(canvas.encode())


if __name__ == "__main__":
    main()

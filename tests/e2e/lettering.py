"""Finds a text in a picture by the shapes of the game's font."""

import functools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools"))
from pack_font import HEIGHT, read_font

FONT = read_font(sorted(ROOT.glob("assets/font/*.txt")))
DIMMEST_INK = 96
INK_OR_PAPER = b"_" * DIMMEST_INK + b"#" * (256 - DIMMEST_INK)
# The font's half tones may come out as either.
SHADE_PATTERNS = str.maketrans(".:+#", "_..#")


@functools.cache
def _rows(text):
    """(y, pattern) for each row of pixels that the text has ink in, the most telling first."""
    rows = ["".join(FONT[ord(letter)][y] for letter in text).translate(SHADE_PATTERNS) for y in range(HEIGHT)]
    inked = sorted((y for y in range(HEIGHT) if "#" in rows[y]), key=lambda y: -rows[y].count("#"))
    return [(y, re.compile(f"(?={rows[y]})".encode())) for y in inked]


def find(text, brightness, width):
    """The middle of the text's first occurrence in a picture of one byte per pixel, or None."""
    picture = brightness.translate(INK_OR_PAPER)
    (first_y, first), *others = _rows(text)
    for candidate in first.finditer(picture):
        corner = candidate.start() - first_y * width
        if corner >= 0 and all(pattern.match(picture, corner + y * width) for y, pattern in others):
            text_width = sum(len(FONT[ord(letter)][0]) for letter in text)
            return corner % width + text_width // 2, corner // width + HEIGHT // 2
    return None

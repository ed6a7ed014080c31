"""Packs the font's text art (see assets/font/README.md) into the bytes that src/graphics/Font.h reads.

Usage: pack_font.py <sheet>... > font.bin
"""

import sys
from pathlib import Path

HEIGHT = 10
SHADES = ".:+#"  # intensities 0 to 3
BLANK = ["....."] * HEIGHT
FIRST_VISIBLE = 0x21


def read_sheet(path):
    """Yields (code, rows) for every glyph of a sheet."""
    lines = [(number, line.split()) for number, line in enumerate(path.read_text().splitlines(), 1)
             if line.strip() and not line.startswith(";")]
    for start in range(0, len(lines), 1 + HEIGHT):
        (number, codes), *rows = lines[start:start + 1 + HEIGHT]
        if len(rows) != HEIGHT or any(len(cells) != len(codes) for _, cells in rows):
            sys.exit(f"{path}:{number}: a strip needs {HEIGHT} rows, each with a cell for every code")
        for column, code in enumerate(codes):
            picture = [cells[column] for _, cells in rows]
            if len(set(map(len, picture))) != 1 or set("".join(picture)) - set(SHADES):
                sys.exit(f"{path}:{number}: glyph {code} is not a rectangle of '{SHADES}'")
            yield int(code, 16), picture


def read_font(paths):
    font = dict.fromkeys(range(FIRST_VISIBLE), BLANK)
    for path in paths:
        for code, picture in read_sheet(path):
            if code in font:
                sys.exit(f"{path}: glyph {code:02X} is drawn twice")
            font[code] = picture
    missing = [f"{code:02X}" for code in range(256) if code not in font]
    if missing:
        sys.exit("glyphs missing: " + " ".join(missing))
    return font


def pack_glyph(picture):
    shades = "".join(picture)
    bits = sum(SHADES.index(shade) << 2 * index for index, shade in enumerate(shades))
    return bytes([len(picture[0])]) + bits.to_bytes((len(shades) + 3) // 4, "little")


def main():
    font = read_font(map(Path, sys.argv[1:]))
    sys.stdout.buffer.write(b"".join(pack_glyph(font[code]) for code in range(256)))


if __name__ == "__main__":
    main()

/*
 * Builds plain and random pictures for tests and turns a surface into text that a test can
 * compare.
 */
#pragma once

#include "common/Random.h"
#include "graphics/PixelBuffer.h"

#include <algorithm>
#include <string>

inline PixelBuffer Plain(int width, int height, Pixel colour)
{
    PixelBuffer picture(width, height);
    std::ranges::fill(picture.Pixels(), colour);
    return picture;
}

inline PixelBuffer Noise(int width, int height)
{
    PixelBuffer picture(width, height);
    // The seed is fixed, so calls with equal sizes give equal pictures and a test can build its
    // expected value anew.
    Random random(1);
    for (Pixel& pixel : picture.Pixels())
        pixel = random.Below(0x1000000);
    return picture;
}

/// The rows, parted by blanks, with '.' for a black pixel and '#' for any other.
inline std::string Sketch(const Surface& picture)
{
    std::string rows;
    for (int y = 0; y < picture.height; y++) {
        rows += y ? " " : "";
        for (int x = 0; x < picture.width; x++)
            rows += picture.At(x, y) ? '#' : '.';
    }
    return rows;
}

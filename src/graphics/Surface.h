#pragma once

#include "common/Bytes.h"
#include "common/Dimensions.h"
#include "graphics/Icon.h"
#include "graphics/Pixel.h"

#include <cstddef>
#include <span>
#include <string_view>

/// Draws on pixels that belong to someone else. Every operation clips to the surface, accepts any coordinates and
/// sizes, and takes a time bounded by the surface's size. Colours are blended (see Blended) unless stated otherwise.
class Surface {
public:
    Pixel* pixels = nullptr; ///< row after row, without gaps
    int width = 0;
    int height = 0;

    Surface() = default;
    Surface(Pixel* pixels, int width, int height) : pixels(pixels), width(width), height(height) {}

    bool Contains(int x, int y) const { return unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height); }

    /// Unchecked: the point must lie on the surface.
    Pixel& At(int x, int y) { return pixels[std::ptrdiff_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::ptrdiff_t(y) * width + x]; }

    std::span<Pixel> Pixels() { return {pixels, std::size_t(width) * std::size_t(height)}; }
    std::span<const Pixel> Pixels() const { return {pixels, std::size_t(width) * std::size_t(height)}; }

    // Single pixels.

    /// Replaces the pixel with the Dimmed colour.
    void SetPixel(int x, int y, int r, int g, int b, int a)
    {
        if (Contains(x, y))
            At(x, y) = Dimmed(r, g, b, a);
    }

    void BlendPixel(int x, int y, int r, int g, int b, int a)
    {
        if (Contains(x, y))
            At(x, y) = Blended(At(x, y), MakePixel(r, g, b), a);
    }

    void AddPixel(int x, int y, int r, int g, int b, int a)
    {
        if (Contains(x, y))
            At(x, y) = Added(At(x, y), r, g, b, a);
    }

    /// Replaces the pixel with its Contrasting grey, but only inside the field.
    void ContrastPixel(int x, int y)
    {
        if (InField(x, y) && Contains(x, y))
            At(x, y) = Contrasting(At(x, y));
    }

    // Shapes (Shapes.cpp).

    /// Makes every pixel black.
    void Clear();

    /// Both ends are drawn.
    void DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    void DrawContrastLine(int x1, int y1, int x2, int y2);

    void DrawRect(int x, int y, int w, int h, int r, int g, int b, int a);
    void FillRect(int x, int y, int w, int h, int r, int g, int b, int a);

    /// Blackens the rectangle except its top row and its left column.
    void ClearRect(int x, int y, int w, int h);

    /// Ellipses around (x, y) with the radii rx and ry.
    void DrawCircle(int x, int y, int rx, int ry, int r, int g, int b, int a);
    void FillCircle(int x, int y, int rx, int ry, int r, int g, int b, int a);

    // Pictures (Pictures.cpp). A null or empty picture draws nothing.

    /// Copies the picture for an alpha of 255 or more, and blends it otherwise.
    void DrawImage(const Pixel* image, int x, int y, int w, int h, int a);
    void DrawImage(const Surface& image, int x, int y, int a)
    {
        DrawImage(image.pixels, x, y, image.width, image.height, a);
    }

    /// Adds a picture given as a width byte, a height byte and a red, green, blue and alpha byte for each pixel.
    void DrawRGBAImage(ByteView image, int x, int y, float alphaScale);

    // Text (Lettering.cpp, Icons.cpp). (x, y) is the top left corner.

    /// Each treats the glyph's whole box, as the pixel operation of the same name does, and returns the x after it.
    int SetGlyph(int x, int y, unsigned char code, int r, int g, int b, int a);
    int BlendGlyph(int x, int y, unsigned char code, int r, int g, int b, int a);
    int AddGlyph(int x, int y, unsigned char code, int r, int g, int b, int a);

    /// Draws up to the first zero byte, obeying line breaks and the codes of graphics/Glyphs.h.
    /// Returns x, or 0 for an empty text.
    int DrawText(int x, int y, std::string_view text, int r, int g, int b, int a);

    /// With a dark halo, which keeps the text readable on any background.
    void DrawOutlinedText(int x, int y, std::string_view text, int r, int g, int b, int a);

    /// `invert` selects the colours for a light background. Returns the x after the icon's last glyph.
    int DrawIcon(int x, int y, Icon icon, int alpha = 255, bool invert = false);
};

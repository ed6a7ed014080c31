#pragma once

#include "graphics/Glyphs.h"
#include "graphics/PixelBuffer.h"

#include <optional>
#include <utility>

/// The room that a text takes, in pixels.
struct TextExtent {
    int width, height;

    bool operator==(const TextExtent&) const = default;
};

/// Where a character stands, relative to the start of its text. The first line is 1.
struct TextPosition {
    int x, y, line;

    bool operator==(const TextPosition&) const = default;
};

/// A colour at a position from 0 to 1 of a gradient.
struct GradientStop {
    Pixel colour;
    float position;
};

/// One frame of the window, ScreenWidth x ScreenHeight, black at first. The static functions suit any thread.
class Graphics : public Surface {
public:
    /// While it lives, what is drawn on the Graphics goes to another surface and is clipped to that.
    class Redirect {
    public:
        Redirect(Surface& graphics, Surface& target) : graphics(graphics), previous(std::exchange(graphics, target)) {}
        ~Redirect() { graphics = previous; }
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Surface& graphics;
        Surface previous;
    };

    Graphics() { Surface::operator=(frame); }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// The bracket around a frame, for a back end that needs one. Drawing in software does not.
    void BeginDraw() {}
    void FinishFrame() {}
    void EndDraw() {}

    PixelBuffer DumpFrame() const { return {pixels, width, height}; }

    // Measuring (TextMetrics.cpp). A text ends at its first zero byte. Named and RGB colour codes take no room; the
    // one-byte codes are measured like glyphs, and so is a line break by the two functions that know only one line.

    /// The advance of a glyph, with the gap after it.
    static int CharWidth(unsigned char code);

    /// The width as one line, without the last gap: -1 for an empty text.
    static int TextWidth(std::string_view text);

    /// The widest line, with its last gap, and the height of all lines.
    static TextExtent TextSize(std::string_view text);

    /// How many glyphs of one line have their middle left of x.
    static int CharIndexAtX(std::string_view text, int x);

    /// The byte index of the gap between characters that lies nearest to the point.
    static int CharIndexAtPoint(std::string_view text, int x, int y);

    /// The end of the text for a byte index that lies inside a code or outside the text.
    static TextPosition PositionOfCharIndex(std::string_view text, int index);

    // Pictures (ImageFiles.cpp, Resample.cpp, Gradient.cpp).

    /// Reads the format of the server's thumbnails and avatars; on failure prints why and gives nothing.
    static std::optional<PixelBuffer> DecodeQXi(ByteView file);

    /// Scales with a Lanczos filter; nothing when a side of either size is below 1.
    static std::optional<PixelBuffer> ResampleImage(const Surface& image, int newWidth, int newHeight);

    /// `count` colours from position 0 to just short of 1, through at least two stops in any order.
    static std::vector<Pixel> GenerateGradient(std::vector<GradientStop> stops, int count);

private:
    PixelBuffer frame{ScreenWidth, ScreenHeight};
};

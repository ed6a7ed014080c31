/*
 * Paints single glyphs and whole texts with embedded colour codes, clipped to the surface. A
 * single glyph goes through PaintGlyph, which takes the operation for each pixel as a parameter. A
 * text is split into tokens by TextReader; Ink consumes the colour codes, and the remaining glyphs
 * collect in a GlyphLine, which blends them a row at a time. Collected glyphs reach the surface
 * only when the line breaks off or the GlyphLine is destroyed.
 */
#include "graphics/BlendRun.h"
#include "graphics/Clip.h"
#include "graphics/Font.h"
#include "graphics/Surface.h"
#include "graphics/TextReader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr std::pair<std::string_view, Pixel> NamedColours[] = {
    {textcode::Blue, 0x0000FF},   {textcode::Grey, 0xC0C0C0}, {textcode::LightRed, 0xFF4B4B},
    {textcode::Orange, 0xFFD820}, {textcode::Red, 0xFF0000},  {textcode::Teal, 0x20AAFF},
    {textcode::White, 0xFFFFFF},
};

/// The colour of a text, as its codes change it.
class Ink {
public:
    // `saved` starts as the text's own colour, so a restore code with no RGB code before it leads
    // back to that.
    explicit Ink(Pixel colour) : colour(colour), saved(colour) {}

    Pixel Colour() const { return colour; }

    /// False when the token is no colour code.
    bool Obey(std::string_view token)
    {
        switch (token[0]) {
        case textcode::Invert:
            inverted = !inverted;
            Invert();
            return true;
        case textcode::NamedColour:
            for (const auto& [code, named] : NamedColours)
                if (code == token)
                    colour = named;
            // A named colour is stored inverted while inversion is on: red becomes 0x00FFFF, and
            // the next invert code turns it into 0xFF0000.
            if (inverted)
                Invert();
            return true;
        case textcode::RestoreColour: colour = saved; return true;
        // Keeps just one earlier colour: a second RGB code overwrites the first one's. The token
        // must hold three characters after the code. Where char is signed they may be negative,
        // and MakePixel's mask turns -1 into 255.
        case textcode::RgbColour: saved = std::exchange(colour, MakePixel(token[1], token[2], token[3])); return true;
        default: return false;
        }
    }

private:
    void Invert() { colour ^= 0xFFFFFF; }

    Pixel colour, saved;
    bool inverted = false;
};

/// Replaces each pixel in the glyph's box by paint(pixel, alpha of the glyph there); returns the x after the box.
template <typename Paint>
Wide PaintGlyph(Surface& surface, Wide x, Wide y, unsigned char code, int alpha, Paint paint)
{
    const Glyph glyph(code);
    // Indexed by glyph intensity: alpha 120 gives 0, 40, 80 and 120.
    const std::array<int, Glyph::FullIntensity + 1> alphas = {0, alpha / 3, alpha * 2 / 3, alpha};
    // Clipping keeps the loops on the surface, while the unclipped x and y still locate the
    // glyph's own pixels: at x = -3, surface column 0 shows glyph column 3.
    const Interval columns = Clip(x, glyph.Width(), surface.width), rows = Clip(y, FontHeight, surface.height);
    for (int row = rows.begin; row < rows.end; row++)
        for (int column = columns.begin; column < columns.end; column++) {
            Pixel& pixel = surface.At(column, row);
            pixel = paint(pixel, alphas[glyph.Intensity(int(column - x), int(row - y))]);
        }
    return x + glyph.Width();
}

Wide BlendGlyphOn(Surface& surface, Wide x, Wide y, unsigned char code, Pixel colour, int a)
{
    return PaintGlyph(surface, x, y, code, a, [=](Pixel under, int alpha) { return Blended(under, colour, alpha); });
}

/// Glyphs that follow each other on one line in one colour, blended as BlendGlyphOn would blend them one by one.
/// They do not overlap, so each pixel is blended once either way; here a row of them goes in one run.
class GlyphLine {
public:
    /// The alpha is 0 to 255.
    GlyphLine(Surface& surface, int alpha)
        : surface(surface), alphas{0, std::uint8_t(alpha / 3), std::uint8_t(alpha * 2 / 3), std::uint8_t(alpha)}
    {}
    // A copy would hold the same pending glyphs and blend them a second time when destroyed.
    GlyphLine(const GlyphLine&) = delete;
    GlyphLine& operator=(const GlyphLine&) = delete;
    // Blends what is still pending, so the surface must outlive this object.
    ~GlyphLine() { Blend(); }

    /// Returns the x after the glyph.
    Wide Add(Wide x, Wide y, unsigned char code, Pixel colour)
    {
        // A run has one top, one colour and no gaps, so a glyph that breaks any of these first
        // sends the pending ones to the surface.
        if (!glyphs.empty() && (y != top || colour != ink || x != end))
            Blend();
        const Glyph glyph(code);
        if (glyphs.empty())
            top = y, ink = colour;
        glyphs.push_back({glyph, x});
        return end = x + glyph.Width();
    }

    void Blend()
    {
        if (glyphs.empty())
            return;
        const Wide start = glyphs.front().x;
        const Interval columns = Clip(start, end - start, surface.width), rows = Clip(top, FontHeight, surface.height);
        rowAlphas.resize(std::size_t(columns.Size()));
        // The test for columns keeps At and BlendRun from being reached with an empty run, when
        // the whole line lies beside the surface.
        for (int row = rows.begin; row < rows.end && columns.Size() > 0; row++) {
            for (const auto& [glyph, x] : glyphs) {
                const Interval own = Clip(x, glyph.Width(), surface.width);
                // The glyphs adjoin, so together they overwrite every entry of rowAlphas on each
                // row, and nothing is left over from the row before.
                for (int column = own.begin; column < own.end; column++)
                    rowAlphas[std::size_t(column - columns.begin)] =
                        alphas[glyph.Intensity(int(column - x), int(row - top))];
            }
            BlendRun(&surface.At(columns.begin, row), columns.Size(), ink, rowAlphas.data());
        }
        glyphs.clear();
    }

private:
    struct Placed {
        Glyph glyph;
        Wide x;
    };

    Surface& surface;
    const std::array<std::uint8_t, Glyph::FullIntensity + 1> alphas;
    std::vector<Placed> glyphs;
    std::vector<std::uint8_t> rowAlphas;
    Wide top = 0, end = 0;
    Pixel ink = 0;
};

void DrawTextOn(Surface& surface, Wide left, Wide y, std::string_view text, Pixel colour, int alpha)
{
    // GlyphLine stores alphas as bytes, where 300 would turn into 44. The unsigned cast makes a
    // negative alpha large, so one comparison catches both ends; such texts are blended glyph by
    // glyph, and the line stays empty.
    const bool blendable = unsigned(alpha) <= 255;
    GlyphLine line(surface, blendable ? alpha : 0);
    Ink ink(colour);
    Wide x = left;
    for (TextReader reader(text); reader.Next();) {
        if (reader.First() == '\n') {
            x = left;
            y += LineHeight;
        } else if (!ink.Obey(reader.Token())) {
            x = blendable ? line.Add(x, y, reader.First(), ink.Colour())
                          : BlendGlyphOn(surface, x, y, reader.First(), ink.Colour(), alpha);
        }
    }
}

} // namespace

int Surface::SetGlyph(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    // The pixel underneath is ignored, so the parts of the box where the glyph has no intensity
    // turn black.
    return int(PaintGlyph(*this, x, y, code, a, [=](Pixel, int alpha) { return Dimmed(r, g, b, alpha); }));
}

int Surface::BlendGlyph(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return int(BlendGlyphOn(*this, x, y, code, MakePixel(r, g, b), a));
}

int Surface::AddGlyph(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    // The channels are passed on unpacked, because MakePixel would cut those above 255, which
    // Added accepts.
    return int(PaintGlyph(*this, x, y, code, a, [=](Pixel under, int alpha) { return Added(under, r, g, b, alpha); }));
}

int Surface::DrawText(int x, int y, std::string_view text, int r, int g, int b, int a)
{
    DrawTextOn(*this, x, y, text, MakePixel(r, g, b), a);
    // Not the end of the text: the result is the given x, or 0 for an empty text.
    return TextReader(text).TextIsEmpty() ? 0 : x;
}

void Surface::DrawOutlinedText(int x, int y, std::string_view text, int r, int g, int b, int a)
{
    constexpr int HaloAlpha = 120;
    constexpr std::pair<Wide, Wide> HaloOffsets[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    // The four diagonal copies must come before the text, which then covers their middle. Where
    // copies overlap, the halo is blended more than once and gets darker. Its strength does not
    // follow `a`.
    for (const auto& [dx, dy] : HaloOffsets)
        DrawTextOn(*this, x + dx, y + dy, text, 0, HaloAlpha);
    DrawText(x, y, text, r, g, b, a);
}

/*
 * Measures text and maps between pixels and characters without drawing anything. Each measuring
 * function walks the text with a TextReader, so colour codes take no width and the walk ends at
 * the first zero byte. The functions that know about lines start at TextStart and let Advance move
 * the position token by token; TextWidth and CharIndexAtX treat the text as a single line.
 */
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/TextReader.h"

#include <algorithm>

namespace {

/// Moves a position past the reader's token.
void Advance(TextPosition& position, const TextReader& reader)
{
    if (reader.First() == '\n')
        position = {0, position.y + LineHeight, position.line + 1};
    else if (reader.IsSingleByte())
        position.x += Graphics::CharWidth(reader.First());
}

constexpr TextPosition TextStart = {0, 0, 1};

} // namespace

int Graphics::CharWidth(unsigned char code)
{
    return Glyph(code).Width();
}

int Graphics::TextWidth(std::string_view text)
{
    int width = 0;
    for (TextReader reader(text); reader.Next();)
        if (reader.IsSingleByte())
            width += CharWidth(reader.First());
    // One less than the sum of the widths, so an empty text gives -1.
    return width - 1;
}

TextExtent Graphics::TextSize(std::string_view text)
{
    TextPosition position = TextStart;
    int widest = 0;
    for (TextReader reader(text); reader.Next();) {
        Advance(position, reader);
        widest = std::max(widest, position.x);
    }
    return {widest, position.y + FontHeight};
}

int Graphics::CharIndexAtX(std::string_view text, int x)
{
    int glyphs = 0, left = 0;
    for (TextReader reader(text); reader.Next();) {
        if (!reader.IsSingleByte())
            continue;
        const int width = CharWidth(reader.First());
        // A glyph is passed only if x lies beyond its middle. With widths of 6 and x = 4, the
        // first glyph is passed (3 < 4) and the second stops the loop (9 >= 4), so the result is
        // 1. It counts glyphs, not bytes, unlike CharIndexAtPoint.
        if (left + width / 2 >= x)
            break;
        left += width;
        glyphs++;
    }
    return glyphs;
}

int Graphics::CharIndexAtPoint(std::string_view text, int x, int y)
{
    TextPosition position = TextStart;
    TextReader reader(text);
    while (reader.Next()) {
        if (reader.IsSingleByte() && reader.First() != '\n') {
            const bool reached = position.x + CharWidth(reader.First()) / 2 >= x && position.y + FontHeight >= y;
            if (reached || y < position.y)
                break;
        }
        Advance(position, reader);
    }
    return reader.Offset();
}

TextPosition Graphics::PositionOfCharIndex(std::string_view text, int index)
{
    TextPosition position = TextStart;
    // An index inside a colour code matches no token, so the walk then runs on and gives the
    // position at the end of the text.
    for (TextReader reader(text); reader.Next() && reader.Offset() != index;)
        Advance(position, reader);
    return position;
}

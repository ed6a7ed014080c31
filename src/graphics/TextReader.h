#pragma once

#include "graphics/Glyphs.h"

#include <string_view>

/// Splits a text into tokens: a colour code with its arguments, or else a single byte.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text(text.substr(0, text.find('\0'))) {}

    /// Moves to the next token; false at the end of the text, and at a code that is cut short.
    bool Next()
    {
        offset += length;
        length = 0;
        if (offset == text.size())
            return false;
        const std::size_t needed = First() == textcode::RgbColour ? 4 : First() == textcode::NamedColour ? 2 : 1;
        if (needed > text.size() - offset)
            return false;
        length = needed;
        return true;
    }

    std::string_view Token() const { return text.substr(offset, length); }
    char First() const { return text[offset]; }
    bool IsSingleByte() const { return length == 1; }

    /// The byte index of the token; after the last one, of where the reading ended.
    int Offset() const { return int(offset); }

    bool TextIsEmpty() const { return text.empty(); }

private:
    std::string_view text;
    std::size_t offset = 0, length = 0;
};

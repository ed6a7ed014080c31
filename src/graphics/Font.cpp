#include "graphics/Font.h"

#include "embedded/PackedFont.h"
#include "graphics/Glyphs.h"

#include <array>

namespace {

constexpr int GlyphCount = 256;

/// Where each glyph starts in the packed font, and where the last one ends.
constexpr auto GlyphOffsets = [] {
    std::array<std::int16_t, GlyphCount + 1> offsets{};
    for (int code = 0; code < GlyphCount; code++) {
        const int width = embedded::PackedFont[offsets[code]];
        offsets[code + 1] = std::int16_t(offsets[code] + 1 + (width * FontHeight + 3) / 4);
    }
    return offsets;
}();
static_assert(GlyphOffsets.back() == sizeof embedded::PackedFont);

} // namespace

Glyph::Glyph(unsigned char code) : data(embedded::PackedFont + GlyphOffsets[code]) {}

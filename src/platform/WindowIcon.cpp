/*
 * Turns a drawing made of characters, one per pixel, into the bytes of the window's icon. The
 * string has no separators between rows; MakeWindowIcon reads it from the top left and lets
 * ColourOf translate each character on its way into the array.
 */
#include "platform/WindowIcon.h"

#include "graphics/Pixel.h"

#include <string_view>

namespace {

/// A stream of embers falls onto a glowing heap, beside the menu column and above the button bar.
constexpr std::string_view Picture = "################"
                                     "#.....,y,....:=#"
                                     "#.....,o,....::#"
                                     "#.....,y,....:=#"
                                     "#....,,o,,...::#"
                                     "#....,ryr,...:=#"
                                     "#...,,oyo,,..::#"
                                     "#...,rywyr,..:=#"
                                     "#..,roywyor,.::#"
                                     "#.,royywyyor,:=#"
                                     "#,rooywwwyoor::#"
                                     "#rooyywwwyyoo:=#"
                                     "#::::::::::::::#"
                                     "#==:==:=====:==#"
                                     "#::::::::::::::#"
                                     "################";
// A character too many or too few would shift the rows after it. The size also guarantees that
// four bytes per character fill the array exactly.
static_assert(Picture.size() == WindowIconSide * WindowIconSide);

constexpr Pixel ColourOf(char symbol)
{
    switch (symbol) {
    case '#': return 0x9098A0;
    case ':': return 0x1C1C22;
    case '=': return 0x60646C;
    case ',': return 0x48140C;
    case 'r': return 0xB83010;
    case 'o': return 0xF07818;
    case 'y': return 0xFFD040;
    case 'w': return 0xFFF8D8;
    // The dots of the background end here, and so would a mistyped symbol.
    default: return 0x08060C;
    }
}

} // namespace

std::array<std::uint8_t, WindowIconSide * WindowIconSide * 4> MakeWindowIcon()
{
    decltype(MakeWindowIcon()) bytes{};
    auto out = bytes.begin();
    for (char symbol : Picture) {
        const Pixel colour = ColourOf(symbol);
        // Red goes first and each pixel is opaque: '#' becomes 0x90, 0x98, 0xA0, 0xFF.
        for (int channel : {RedOf(colour), GreenOf(colour), BlueOf(colour), 255})
            *out++ = std::uint8_t(channel);
    }
    return bytes;
}

/*
 * Draws an icon by stacking up to three font glyphs, each in its own colour. A constant table
 * gives the glyphs, colours and a small offset for an icon. DrawIcon looks the icon up, chooses
 * one way of writing for the whole picture, blended or added, and sends the layers from back to
 * front through the surface's glyph methods. The lookup falls back to a substitute picture, so the
 * drawing code has a picture to work on for any icon value.
 */
#include "graphics/Glyphs.h"
#include "graphics/Surface.h"

#include <algorithm>
#include <array>

namespace {

/// One glyph of an icon, with its colour on a dark and on a light background.
struct Layer {
    char code = 0; ///< 0 for no layer
    Pixel plain = 0xFFFFFF;
    Pixel inverted = 0x000000;
};

// Gives the layer the same colour on both backgrounds, so `invert` makes no difference to it.
constexpr Layer Always(char code, Pixel colour)
{
    return {code, colour, colour};
}

struct IconPicture {
    Icon icon;
    int dx, dy;
    // An entry that lists fewer than three layers leaves the others at code 0, and DrawIcon skips
    // those.
    std::array<Layer, 3> layers; ///< from the back to the front
    bool additive = false;       ///< on a dark background the layers mix like light
};

using namespace glyph;

// clang-format off
constexpr IconPicture Pictures[] = {
    {Icon::Open,              0, -1, {Layer{OpenDocument}}},
    {Icon::Reload,            0, -1, {Layer{Reload}}},
    {Icon::Save,              0, -1, {Layer{SaveDocument}}},
    {Icon::VoteUp,            0,  0, {Layer{ChevronUp, 0x00BB12, 0x006400}}},
    {Icon::VoteDown,          0, -1, {Layer{ChevronDown, 0xBB2800, 0x640A00}}},
    {Icon::Tag,               0, -1, {Layer{EditDocument}}},
    {Icon::BlankPage,         0, -1, {Layer{BlankPage}}},
    {Icon::Login,             0,  0, {Layer{Key}}},
    {Icon::RenderOptions,     0,  0, {Always(RedBar, 0xFF0000), Always(GreenBar, 0x00FF00), Always(BlueBar, 0x0000FF)},
                                     true},
    {Icon::SimulationOptions, 0,  0, {Layer{TickInCircle}}},
    {Icon::Pause,             0, -1, {Layer{Pause}}},
    {Icon::SortByVotes,       0, -1, {Layer{BackWindowFill, 0x903020, 0x2C3020},
                                      Layer{FrontWindowFill, 0x209020, 0x202C20}, Layer{Windows, 0xFFFFFF, 0x808080}}},
    {Icon::SortByDate,        0, -1, {Layer{Calendar, 0xFFFFFF, 0x202020}}},
    {Icon::Folder,            0, -1, {Always(FolderFill, 0xC0A040), Layer{Folder, 0xFFFFFF, 0x202020}}},
    {Icon::Favourite,         0, -1, {Layer{Star, 0xC0A040, 0x645020}}},
    {Icon::Search,            0, -1, {Always(Disc, 0x1E1EB4), Always(Lens, 0xFFFFFF)}},
    {Icon::Delete,            0, -1, {Always(BadgeFill, 0x9F2F1F), Layer{MinusBadge}}},
    {Icon::Add,               0, -1, {Always(BadgeFill, 0x209020), Layer{PlusBadge}}},
    {Icon::Report,            0, -1, {Layer{Warning, 0xFFFF00, 0x8C8C00}}},
    {Icon::Username,          0, -1, {Always(PersonFill, 0x204080), Layer{Person}}},
    {Icon::Password,          0, -1, {Always(KeyFill, 0xA09020), Layer{Key}}},
    {Icon::Close,             0, -1, {Layer{CrossInCircle, 0xE6E6E6, 0x141414}}},
    {Icon::Effects,           1, -1, {Always(Spark, 0xFFFFA0)}},
    {Icon::Fire,              1,  0, {Always(Flame, 0xFF0000), Always(FlameCore, 0xFFFF40)}},
    {Icon::Glow,              1, -1, {Always(Glow, 0xC8FFFF)}},
    {Icon::Blur,              1, -1, {Layer{Drop, 0x6496FF, 0x3246B4}}},
    {Icon::Blob,              1, -1, {Layer{Blob, 0x37FF37, 0x37B437}}},
    {Icon::Basic,             1,  0, {Layer{SmallSquare, 0xFFFFC8, 0x323200}}},
    {Icon::AlternativeAir,    1,  0, {Layer{RingFirstHalf, 0xFF3737, 0xB43737},
                                      Layer{RingSecondHalf, 0x37FF37, 0x37B437}}},
    {Icon::Pressure,          1,  0, {Layer{Alert, 0xFFD420, 0xB4A010}}},
    {Icon::Velocity,          1, -1, {Always(Wind, 0x80A0FF)}},
    {Icon::Warp,              1, -1, {Always(CrossingSparks, 0xFFFFFF)}},
    {Icon::Persistent,        1,  0, {Layer{Trails, 0xD4D4D4, 0x141414}}},
    {Icon::Heat,              3, -1, {Always(ThermometerFill, 0xFF0000), Layer{Thermometer}}},
    {Icon::Life,              0,  0, {Layer{Scale}}},
    {Icon::Gradient,          1,  0, {Layer{Stripes, 0xCD32CD, 0xFF32FF}}},
};
// clang-format on

constexpr IconPicture Unknown = {Icon::None, 0, -1, {Layer{'t'}}};

// Searches the table linearly, so the first entry for an icon wins. The reference points into
// constant data and stays valid.
const IconPicture& PictureOf(Icon icon)
{
    const IconPicture* found = std::ranges::find(Pictures, icon, &IconPicture::icon);
    return found == std::end(Pictures) ? Unknown : *found;
}

} // namespace

int Surface::DrawIcon(int x, int y, Icon icon, int alpha, bool invert)
{
    const IconPicture& picture = PictureOf(icon);
    // Light added to a light background would saturate towards white, so an inverted icon is
    // blended even if its picture is additive. On a dark one, 0xFF0000 over 0x00FF00 adds up to
    // yellow.
    const auto write = picture.additive && !invert ? &Surface::AddGlyph : &Surface::BlendGlyph;
    // Stays `x` if no layer is drawn. Otherwise the last layer drawn decides it, offset included:
    // Icon::Heat at x = 10 has its glyphs at 13 and returns 13 plus the width of the thermometer
    // glyph.
    int end = x;
    for (const Layer& layer : picture.layers) {
        const Pixel colour = invert ? layer.inverted : layer.plain;
        if (layer.code)
            end = (this->*write)(x + picture.dx, y + picture.dy, layer.code, RedOf(colour), GreenOf(colour),
                                 BlueOf(colour), alpha);
    }
    return end;
}

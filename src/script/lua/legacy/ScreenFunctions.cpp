// Drawing on the screen, which lasts until the next frame, and taking pictures of it.

#include "client/LocalFiles.h"
#include "common/Text.h"
#include "graphics/ImageFiles.h"
#include "render/Renderer.h"
#include "script/lua/legacy/Legacy.h"

namespace lua::legacy {
namespace {

constexpr int DefaultExtent = 10;

/// The first two arguments, moved right and down by `inset`, which must then lie on the screen.
ui::Point ScreenPoint(const Call& call, int inset = 0)
{
    const ui::Point at = call.OptPoint(1, 0) + ui::Point(inset, inset);
    if (!at.IsWithin({ScreenWidth, ScreenHeight}))
        call.Fail("Screen coordinates out of range (%d,%d)", at.x, at.y);
    return at;
}

/// The third and fourth argument, grown by `growth` and cut where the screen ends.
ui::Point RectangleSize(const Call& call, ui::Point corner, int growth)
{
    const auto extent = [&](int argument, int room) {
        return int(std::clamp<std::int64_t>(std::int64_t(call.Opt(argument, DefaultExtent)) + growth, INT32_MIN, room));
    };
    return {extent(3, ScreenWidth - corner.x), extent(4, ScreenHeight - corner.y)};
}

int DrawText(Call& call)
{
    const ui::Point at = ScreenPoint(call);
    const char* text = call.Text(3);
    const auto [r, g, b, a] = call.OptColour(4);
    call.host.Screen().DrawText(at.x, at.y, text, r, g, b, a);
    return 0;
}

int DrawPixel(Call& call)
{
    const ui::Point at = ScreenPoint(call);
    const auto [r, g, b, a] = call.OptColour(3);
    call.host.Screen().BlendPixel(at.x, at.y, r, g, b, a);
    return 0;
}

/// The size reaches from the first pixel of the outline to the last.
int DrawRect(Call& call)
{
    const ui::Point at = ScreenPoint(call), size = RectangleSize(call, at, 1);
    const auto [r, g, b, a] = call.OptColour(5);
    call.host.Screen().DrawRect(at.x, at.y, size.x, size.y, r, g, b, a);
    return 0;
}

/// Fills the inside of the outline that DrawRect makes of the same arguments.
int FillRect(Call& call)
{
    const ui::Point inside = ScreenPoint(call, 1), size = RectangleSize(call, inside, -1);
    const auto [r, g, b, a] = call.OptColour(5);
    call.host.Screen().FillRect(inside.x, inside.y, size.x, size.y, r, g, b, a);
    return 0;
}

int DrawLine(Call& call)
{
    const ui::Point from = call.OptPoint(1, 0), to = call.OptPoint(3, DefaultExtent);
    const auto [r, g, b, a] = call.OptColour(5);
    call.host.Screen().DrawLine(from.x, from.y, to.x, to.y, r, g, b, a);
    return 0;
}

int TextWidth(Call& call)
{
    return call.Return(Graphics::TextWidth(call.Text(1)));
}

int Screenshot(Call& call)
{
    const bool wholeWindow = call.Opt(1, 0) != 0;
    const std::optional<Bytes> png =
        EncodePNG(wholeWindow ? call.host.Screen().DumpFrame() : call.host.Ren().DumpFrame());
    const std::string name = Format("screenshot_%06d.png", call.host.legacyState.screenshotCount++);
    if (!png || LocalFiles::WriteFile(*png, name) != 0)
        call.host.Log("Could not write " + name);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"drawtext", Bind<DrawText>},     {"drawpixel", Bind<DrawPixel>}, {"drawrect", Bind<DrawRect>},
    {"fillrect", Bind<FillRect>},     {"drawline", Bind<DrawLine>},   {"textwidth", Bind<TextWidth>},
    {"screenshot", Bind<Screenshot>},
};

} // namespace

void AddScreenFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy

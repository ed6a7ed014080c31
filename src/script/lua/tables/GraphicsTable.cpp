// The `graphics` table, which draws straight on the screen. A drawing lasts until the next frame.

#include "graphics/Graphics.h"
#include "script/lua/Call.h"
#include "script/lua/tables/Tables.h"

namespace lua {

namespace {

/// Takes four numbers that say where the shape lies, and then its colour.
using ShapeMethod = void (Surface::*)(int, int, int, int, int, int, int, int);

int DrawShape(Call& call, ShapeMethod draw, int third, int fourth)
{
    const auto [red, green, blue, alpha] = call.OptColour(5);
    (call.host.Screen().*draw)(call.Raw(1), call.Raw(2), third, fourth, red, green, blue, alpha);
    return 0;
}

template <ShapeMethod draw>
int Straight(Call& call)
{
    return DrawShape(call, draw, call.Raw(3), call.Raw(4));
}

/// The signs of the radii do not count.
template <ShapeMethod draw>
int Round(Call& call)
{
    return DrawShape(call, draw, Absolute(call.Raw(3)), Absolute(call.Raw(4)));
}

int TextSize(Call& call)
{
    const TextExtent size = Graphics::TextSize(call.RawText(1));
    return call.Return(size.width, size.height);
}

int DrawText(Call& call)
{
    const auto [red, green, blue, alpha] = call.OptColour(4);
    call.host.Screen().DrawText(call.Raw(1), call.Raw(2), call.RawText(3), red, green, blue, alpha);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"textSize", Bind<TextSize>},
    {"drawText", Bind<DrawText>},
    {"drawLine", Bind<Straight<&Surface::DrawLine>>},
    {"drawRect", Bind<Straight<&Surface::DrawRect>>},
    {"fillRect", Bind<Straight<&Surface::FillRect>>},
    {"drawCircle", Bind<Round<&Surface::DrawCircle>>},
    {"fillCircle", Bind<Round<&Surface::FillCircle>>},
};

} // namespace

void OpenGraphicsTable(lua_State* state)
{
    PushGlobalTable(state, "graphics", "gfx", Functions);
    SetField(state, "WIDTH", ScreenWidth);
    SetField(state, "HEIGHT", ScreenHeight);
}

} // namespace lua

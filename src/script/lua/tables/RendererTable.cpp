// The `renderer` table. Each function gives its setting when it is called without an argument, and otherwise sets it.

#include "gui/game/GameController.h"
#include "render/Renderer.h"
#include "script/lua/Call.h"
#include "script/lua/tables/Tables.h"

namespace lua {

namespace {

// The getter and setter are template arguments, so one body serves both the render modes and the
// display modes, and each pair still becomes a plain function that `Bind` can take.
template <const ModeList& (Renderer::*get)() const, void (Renderer::*set)(ModeList)>
int AccessModeList(Call& call)
{
    Renderer& ren = call.host.Ren();
    if (call.count == 0) {
        PushList(call.state, (ren.*get)());
        return 1;
    }
    // Anything but a table raises a Lua error here, before the vector below exists and before the
    // renderer has been changed.
    luaL_checktype(call.state, 1, LUA_TTABLE);
    // The list gets its full size at once. A table of two modes gives two elements, which the loop
    // fills from the keys 1 and 2, as Lua arrays start at 1.
    ModeList modes(lua_objlen(call.state, 1));
    for (int key = 1; unsigned& mode : modes) {
        // The raw read ignores metamethods and pushes one value, which the next line finds at -1.
        // The pop afterwards keeps the stack level, however long the table is.
        lua_rawgeti(call.state, 1, key++);
        mode = call.Raw(-1);
        lua_pop(call.state, 1);
    }
    (ren.*set)(std::move(modes));
    return 0;
}

int ColourMode(Call& call)
{
    // A call without arguments has to return here, before the setter asks for a first argument.
    if (call.count == 0)
        return call.Return(call.host.Ren().GetColourMode());
    call.host.Ren().SetColourMode(call.NumberOnly(1));
    return 0;
}

int Decorations(Call& call)
{
    if (call.count == 0)
        return call.Return(call.host.Ren().decorationsEnabled);
    call.host.Ren().decorationsEnabled = call.Truth(1);
    return 0;
}

int Grid(Call& call)
{
    if (call.count == 0)
        return call.Return(call.host.Ren().gridSize);
    // The fallback of -1 can matter only when the call has arguments, since a call with none has
    // already returned the current size.
    call.host.Ren().gridSize = call.Opt(1, -1);
    return 0;
}

int DebugHud(Call& call)
{
    // The flag goes out as the integer 0 or 1. Lua treats both as true in a condition, so a script
    // has to compare the result with 0.
    if (call.count == 0)
        return call.Return(int(call.host.Controller().GetDebugHudVisible()));
    // Any number but 0 shows the display. The fallback is -1, so it shows the display too.
    call.host.Controller().SetDebugHudVisible(call.Opt(1, -1) != 0);
    return 0;
}

// The two spellings of the colour mode share one function and therefore one setting.
constexpr NamedFunction Functions[] = {
    {"renderModes", Bind<AccessModeList<&Renderer::GetRenderModes, &Renderer::SetRenderModes>>},
    {"displayModes", Bind<AccessModeList<&Renderer::GetDisplayModes, &Renderer::SetDisplayModes>>},
    {"colourMode", Bind<ColourMode>},
    {"colorMode", Bind<ColourMode>},
    {"decorations", Bind<Decorations>},
    {"grid", Bind<Grid>},
    {"debugHUD", Bind<DebugHud>},
};

constexpr NamedConstant Constants[] = {
    SCRIPT_CONSTANT(PMODE),          SCRIPT_CONSTANT(PMODE_NONE),      SCRIPT_CONSTANT(PMODE_FLAT),
    SCRIPT_CONSTANT(PMODE_BLOB),     SCRIPT_CONSTANT(PMODE_BLUR),      SCRIPT_CONSTANT(PMODE_GLOW),
    SCRIPT_CONSTANT(PMODE_SPARK),    SCRIPT_CONSTANT(PMODE_FLARE),     SCRIPT_CONSTANT(PMODE_LFLARE),
    SCRIPT_CONSTANT(PMODE_ADD),      SCRIPT_CONSTANT(PMODE_BLEND),     SCRIPT_CONSTANT(PSPEC_STICKMAN),
    SCRIPT_CONSTANT(OPTIONS),        SCRIPT_CONSTANT(NO_DECO),         SCRIPT_CONSTANT(DECO_FIRE),
    SCRIPT_CONSTANT(FIREMODE),       SCRIPT_CONSTANT(FIRE_ADD),        SCRIPT_CONSTANT(FIRE_BLEND),
    SCRIPT_CONSTANT(EFFECT),         SCRIPT_CONSTANT(EFFECT_GRAVIN),   SCRIPT_CONSTANT(EFFECT_GRAVOUT),
    SCRIPT_CONSTANT(EFFECT_LINES),   SCRIPT_CONSTANT(EFFECT_DBGLINES), SCRIPT_CONSTANT(RENDER_EFFE),
    SCRIPT_CONSTANT(RENDER_FIRE),    SCRIPT_CONSTANT(RENDER_GLOW),     SCRIPT_CONSTANT(RENDER_BLUR),
    SCRIPT_CONSTANT(RENDER_BLOB),    SCRIPT_CONSTANT(RENDER_BASC),     SCRIPT_CONSTANT(RENDER_NONE),
    SCRIPT_CONSTANT(COLOUR_DEFAULT), SCRIPT_CONSTANT(COLOUR_HEAT),     SCRIPT_CONSTANT(COLOUR_LIFE),
    SCRIPT_CONSTANT(COLOUR_GRAD),    SCRIPT_CONSTANT(COLOUR_BASC),     SCRIPT_CONSTANT(DISPLAY_AIRC),
    SCRIPT_CONSTANT(DISPLAY_AIRP),   SCRIPT_CONSTANT(DISPLAY_AIRV),    SCRIPT_CONSTANT(DISPLAY_AIRH),
    SCRIPT_CONSTANT(DISPLAY_AIR),    SCRIPT_CONSTANT(DISPLAY_WARP),    SCRIPT_CONSTANT(DISPLAY_PERS),
    SCRIPT_CONSTANT(DISPLAY_EFFE),
};

} // namespace

void OpenRendererTable(lua_State* state)
{
    // The table has to be pushed first: `SetConstants` is given only the state and adds to the
    // table that this call leaves on the stack.
    PushGlobalTable(state, "renderer", "ren", Functions);
    SetConstants(state, Constants);
}

} // namespace lua

// The element functions of the `kso` table. Unlike those of `elements`, they accept slots that are not in use.

#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

namespace lua::legacy {
namespace {

/// The name for an ID, or the ID for a name.
int LookUpElement(Call& call)
{
    if (call.IsNumeric(1)) {
        const int id = call.Raw(1);
        if (!IsElementId(id))
            call.Fail("Unrecognised element number '%d'", id);
        return call.Return(call.Sim().elements[id].Name);
    }
    return call.Return(NamedElement(call, 1));
}

/// Checks the first argument, a function or nil.
bool IsClearing(const Call& call)
{
    if (call.TypeOf(1) != LUA_TFUNCTION && call.TypeOf(1) != LUA_TNIL)
        call.Fail("Not a function");
    return call.TypeOf(1) == LUA_TNIL;
}

int CheckedTarget(const Call& call, int id)
{
    if (id == QX_NONE || !IsElementId(id))
        call.Fail("Invalid element");
    return id;
}

int ElementFunc(Call& call)
{
    using Mode = ElementScripts::Mode;
    if (IsClearing(call)) {
        call.host.elementScripts.ClearUpdate(CheckedTarget(call, call.Opt(2, QX_NONE)), call.state);
        return 0;
    }
    const int id = call.Opt(2, QX_NONE);
    const Mode mode = call.Opt(3, 0) ? Mode::Instead : Mode::After;
    call.host.elementScripts.SetUpdate(CheckedTarget(call, id), call.state, 1, mode);
    return 0;
}

int GraphicsFunc(Call& call)
{
    const bool clearing = IsClearing(call);
    const int id = CheckedTarget(call, call.Opt(2, QX_NONE));
    if (clearing)
        call.host.elementScripts.ClearGraphics(id, call.state);
    else
        call.host.elementScripts.SetGraphics(id, call.state, 1);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"element", Bind<LookUpElement>},
    {"element_func", Bind<ElementFunc>},
    {"graphics_func", Bind<GraphicsFunc>},
};

} // namespace

void AddElementFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy

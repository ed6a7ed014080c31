#include "script/lua/ui/Interface.h"

#include "script/lua/ui/Controls.h"
#include "script/lua/ui/LuaClassBinding.h"
#include "script/lua/ui/LuaWindow.h"

namespace lua {
namespace {

int ShowWindow(Call& call)
{
    LuaClassBinding<LuaWindow>::Argument(call, 1).Show();
    return 0;
}

int CloseWindow(Call& call)
{
    LuaClassBinding<LuaWindow>::Argument(call, 1).Hide();
    return 0;
}

int AddComponent(Call& call)
{
    call.host.TargetWindow().AddComponent(ComponentArgument(call, 1));
    return 0;
}

int RemoveComponent(Call& call)
{
    call.host.TargetWindow().RemoveComponent(ComponentArgument(call, 1));
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"showWindow", Bind<ShowWindow>},
    {"closeWindow", Bind<CloseWindow>},
    {"addComponent", Bind<AddComponent>},
    {"removeComponent", Bind<RemoveComponent>},
};

} // namespace

void OpenInterface(lua_State* state)
{
    PushGlobalTable(state, "interface", "ui", Functions);
    LuaWindow::Register(state);
    RegisterControls(state);
}

} // namespace lua

/*
 * Sets up what scripts use to build an interface: a global table of functions, and then the window
 * and control classes whose objects those functions take. Each function unwraps its argument to a
 * toolkit object and passes it on, without taking ownership.
 */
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
    // Closing hides the window but does not delete it: ScriptObjects keeps the object until the
    // script state closes.
    LuaClassBinding<LuaWindow>::Argument(call, 1).Hide();
    return 0;
}

/// The argument is checked even while there is no window to put it in.
template <void (ui::Container::*change)(ui::Component&)>
int ChangeGameComponents(Call& call)
{
    ui::Component& component = ComponentArgument(call, 1);
    if (ui::Window* window = call.host.TargetWindow())
        (window->*change)(component);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"showWindow", Bind<ShowWindow>},
    {"closeWindow", Bind<CloseWindow>},
    {"addComponent", Bind<ChangeGameComponents<&ui::Container::AddComponent>>},
    {"removeComponent", Bind<ChangeGameComponents<&ui::Container::RemoveComponent>>},
};

} // namespace

void OpenInterface(lua_State* state)
{
    PushGlobalTable(state, "interface", "ui", Functions);
    LuaWindow::Register(state);
    RegisterControls(state);
}

} // namespace lua

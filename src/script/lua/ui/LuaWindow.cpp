/*
 * Joins a toolkit window to a script in both directions. Scripts reach its geometry, contents and
 * event slots through registered methods, each a template given a pointer to the member it serves.
 * Toolkit events arrive at the overrides, which run the function in the matching slot, if there is
 * one.
 */
#include "script/lua/ui/LuaWindow.h"

#include "gui/toolkit/Drawing.h"
#include "script/lua/ui/Controls.h"
#include "script/lua/ui/LuaClassBinding.h"

namespace lua {
namespace {

using Binding = LuaClassBinding<LuaWindow>;

template <ui::Point ui::Window::*point>
int Geometry(LuaWindow& window, const Call& call)
{
    return AccessPoint(call, window.*point);
}

// The container is given a reference only; the control still belongs to ScriptObjects, whether
// added or removed.
template <void (ui::Container::*change)(ui::Component&)>
int ChangeComponents(LuaWindow& window, const Call& call)
{
    (window.*change)(ComponentArgument(call, 1));
    return 0;
}

template <Reference LuaWindow::*event>
int SetEvent(LuaWindow& window, const Call& call)
{
    return SetCallback(call, window.*event);
}

template <Reference LuaWindow::*event>
constexpr lua_CFunction EventMethod = Binding::Method<SetEvent<event>>;

} // namespace

LuaWindow::LuaWindow(const Call& call) : Window(PositionArgument(call), SizeArgument(call)) {}

void LuaWindow::Register(lua_State* state)
{
    // The table sits inside a member function because the event slots are private, and pointers to
    // them can be formed only here.
    static constexpr NamedFunction Methods[] = {
        {"position", Binding::Method<Geometry<&Window::position>>},
        {"size", Binding::Method<Geometry<&Window::size>>},
        {"addComponent", Binding::Method<ChangeComponents<&Container::AddComponent>>},
        {"removeComponent", Binding::Method<ChangeComponents<&Container::RemoveComponent>>},
        {"onInitialized", EventMethod<&LuaWindow::onInitialized>},
        {"onExit", EventMethod<&LuaWindow::onExit>},
        {"onTick", EventMethod<&LuaWindow::onTick>},
        {"onDraw", EventMethod<&LuaWindow::onDraw>},
        {"onFocus", EventMethod<&LuaWindow::onFocus>},
        {"onBlur", EventMethod<&LuaWindow::onBlur>},
        {"onTryExit", EventMethod<&LuaWindow::onTryExit>},
        {"onTryOkay", EventMethod<&LuaWindow::onTryOkay>},
        {"onMouseMove", EventMethod<&LuaWindow::onMouseMove>},
        {"onMouseDown", EventMethod<&LuaWindow::onMouseDown>},
        {"onMouseUp", EventMethod<&LuaWindow::onMouseUp>},
        {"onMouseWheel", EventMethod<&LuaWindow::onMouseWheel>},
        {"onKeyPress", EventMethod<&LuaWindow::onKeyPress>},
        {"onKeyRelease", EventMethod<&LuaWindow::onKeyRelease>},
    };
    Binding::Register(state, Methods);
}

void LuaWindow::OnDraw()
{
    // The cleared area reaches 2 beyond the window on each side: a window at 50, 40 of 100 by 80
    // clears 104 by 84 from 48, 38. Clearing must come first or it would wipe the frame, and the
    // script draws last, on top of both.
    ui::Screen().ClearRect(position.x - 2, position.y - 2, size.x + 4, size.y + 4);
    ui::DrawRect(position, size, ui::style::white);
    Run(onDraw);
}

void LuaWindow::RunWithKey(const Reference& function, const ui::KeyEvent& event) const
{
    // Script functions receive these by position, so changing the order would break them.
    Run(function, event.key, event.character, event.shift, event.ctrl, event.alt);
}

} // namespace lua

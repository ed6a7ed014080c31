#pragma once

#include "gui/toolkit/Window.h"
#include "script/lua/Call.h"
#include "script/lua/ui/ScriptObject.h"

namespace lua {

/// A framed window whose events go to script functions. It closes only when its script closes it.
class LuaWindow final : public ScriptObject, public ui::Window {
public:
    static constexpr const char* ClassName = "Window";

    explicit LuaWindow(const Call& call);

    static void Register(lua_State* state);

    void OnFocus() override { Run(onFocus); }
    void OnBlur() override { Run(onBlur); }

private:
    void OnTick(float dt) override { Run(onTick, dt); }
    void OnDraw() override;
    void OnTryExit(ui::ExitMethod) override { Run(onTryExit); }
    void OnTryOkay() override { Run(onTryOkay); }
    void OnMouseMove(ui::Point at, ui::Point moved) override { Run(onMouseMove, at.x, at.y, moved.x, moved.y); }
    void OnMouseDown(ui::Point at, ui::MouseButton button) override { Run(onMouseDown, at.x, at.y, int(button)); }
    void OnMouseUp(ui::Point at, ui::MouseButton button) override { Run(onMouseUp, at.x, at.y, int(button)); }
    void OnMouseWheel(ui::Point at, int delta) override { Run(onMouseWheel, at.x, at.y, delta); }
    void OnKeyPress(const ui::KeyEvent& event) override { RunWithKey(onKeyPress, event); }
    void OnKeyRelease(const ui::KeyEvent& event) override { RunWithKey(onKeyRelease, event); }

    void RunWithKey(const Reference& function, const ui::KeyEvent& event) const;

    /// Scripts may set these two, but the toolkit has no such events.
    Reference onInitialized, onExit;
    Reference onTick, onDraw, onFocus, onBlur, onTryExit, onTryOkay;
    Reference onMouseMove, onMouseDown, onMouseUp, onMouseWheel, onKeyPress, onKeyRelease;
};

} // namespace lua

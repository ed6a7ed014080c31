#pragma once

#include "render/ScriptGraphicsHook.h"
#include "script/lua/Values.h"
#include "script/zel/VirtualMachine.h"
#include "simulation/ScriptUpdateHook.h"

#include <memory>

class LuaScriptInterface;

namespace lua {

/// The script functions that update and draw elements, plugged into the game's simulation and renderer for as long as
/// this exists. A function that fails is logged, changes nothing, and is called again for the next particle. One
/// that the user has had to stop is removed, and so is such a machine: the question would return for every particle.
class ElementScripts final : ScriptUpdateHook, ScriptGraphicsHook {
public:
    using ScriptUpdateHook::Mode;

    explicit ElementScripts(LuaScriptInterface& host);
    ~ElementScripts();
    ElementScripts(const ElementScripts&) = delete;
    ElementScripts& operator=(const ElementScripts&) = delete;

    // `type` is an element ID, and `index` the place of a function on the stack.
    void SetUpdate(int type, lua_State* state, int index, Mode mode);
    void ClearUpdate(int type, lua_State* state);
    void SetGraphics(int type, lua_State* state, int index);
    void ClearGraphics(int type, lua_State* state);

    /// Gives the handle by which scripts know the machine. They cannot release it.
    void* KeepMachine(std::unique_ptr<zel::VirtualMachine> machine);
    /// Makes a machine the element's own update function. False for what is no handle.
    bool SetMachine(int type, const void* handle);

private:
    static Step VirtualMachineElementUpdate(Simulation& sim, Self self);
    void RunMachine(Self self);
    Step LuaElementUpdate(Simulation& sim, Self self) override;
    void LuaElementGraphics(int type, int index, ParticleLook& look) override;

    LuaScriptInterface& host;
    std::array<Reference, QX_NUM> elementUpdateRefs, elementGraphicsRefs;
    std::vector<std::unique_ptr<zel::VirtualMachine>> machines;
    std::array<zel::VirtualMachine*, QX_NUM> elementMachines{};
};

} // namespace lua

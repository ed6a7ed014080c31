/*
 * Runs what scripts supply for updating and drawing particles. The simulation and the renderer
 * reach Lua functions through the hooks that the constructor plugs in; each function is kept as a
 * reference per element type, called through the host, and cleared when the user has stopped it.
 * Machines take another way: KeepMachine owns them, SetMachine ties one to an element through its
 * Update pointer, and RunMachine finds it again by the particle's type.
 */
#include "script/lua/ElementScripts.h"

#include "render/Renderer.h"
#include "script/lua/LuaScriptInterface.h"
#include "script/lua/Watchdog.h"
#include "simulation/ParticleRef.h"
#include "simulation/Simulation.h"

namespace lua {

using Outcome = LuaScriptInterface::Outcome;

ElementScripts::ElementScripts(LuaScriptInterface& host) : host(host)
{
    host.Sim().scriptHook = this;
    host.Ren().scriptHook = this;
}

ElementScripts::~ElementScripts()
{
    host.Sim().scriptHook = nullptr;
    host.Ren().scriptHook = nullptr;
}

void ElementScripts::SetUpdate(int type, lua_State* state, int index, Mode mode)
{
    // The reference and the mode describe the same function, so ClearUpdate resets both as well.
    elementUpdateRefs[type].Set(state, index);
    elementUpdateModes[type] = mode;
}

void ElementScripts::ClearUpdate(int type, lua_State* state)
{
    elementUpdateRefs[type].Clear(state);
    elementUpdateModes[type] = Mode::None;
}

void ElementScripts::SetGraphics(int type, lua_State* state, int index)
{
    elementGraphicsRefs[type].Set(state, index);
    hasGraphicsFunction[type] = true;
    // A look cached before this would otherwise go on being drawn without asking the new function.
    host.Ren().graphicsCache[type].reset();
}

void ElementScripts::ClearGraphics(int type, lua_State* state)
{
    elementGraphicsRefs[type].Clear(state);
    hasGraphicsFunction[type] = false;
    host.Ren().graphicsCache[type].reset();
}

void* ElementScripts::KeepMachine(std::unique_ptr<zel::VirtualMachine> machine)
{
    // The vector may move its pointers as it grows, but the machines stay where they are, so
    // earlier handles remain valid.
    return machines.emplace_back(std::move(machine)).get();
}

bool ElementScripts::SetMachine(int type, const void* handle)
{
    // The handle comes from a script and could be any pointer, so it is only compared with the
    // known machines and not dereferenced.
    for (const auto& machine : machines) {
        if (machine.get() == handle) {
            elementMachines[type] = machine.get();
            host.Sim().elements[type].Update = VirtualMachineElementUpdate;
            return true;
        }
    }
    return false;
}

/// The element keeps this function when the host has gone, and it then does nothing.
Step ElementScripts::VirtualMachineElementUpdate(Simulation& sim, Self self)
{
    if (auto* scripts = static_cast<ElementScripts*>(sim.scriptHook))
        scripts->RunMachine(self);
    return Step::Continue;
}

/// One run is short, but the runs of a frame need not be, so the watchdog has its turn between them.
void ElementScripts::RunMachine(Self self)
{
    const int type = self->type;
    if (!IsElementId(type) || !elementMachines[type])
        return;
    elementMachines[type]->Run(self.index, self.x, self.y);
    if (UserStopsScript()) {
        // Only the link is cut. The machine is still owned by `machines`, so its handle can be set
        // again, and the element's Update finds null here from now on.
        elementMachines[type] = nullptr;
        host.Log(WatchdogError);
    }
}

Step ElementScripts::LuaElementUpdate(Simulation& sim, Self self)
{
    const int type = sim.parts[self.index].type;
    if (!IsElementId(type) || !elementUpdateRefs[type])
        return Step::Continue;

    lua_State* state = host.State();
    // Lua expects the function below its arguments, so it is pushed first.
    elementUpdateRefs[type].Push(state);
    const int arguments = PushAll(state, self.index, self.x, self.y, self.emptyNeighbours, self.otherNeighbours);
    const Outcome outcome = host.CallProtected(arguments, 1);
    if (outcome == Outcome::Stopped)
        ClearUpdate(type, state);
    // CallProtected has already taken the error off the stack, so there is no result to pop.
    if (outcome != Outcome::Returned)
        return Step::Continue;
    // Only a real `true` counts as a change. A script that returns 1, or nothing at all, lets the
    // update continue.
    const bool changed = lua_isboolean(state, -1) && lua_toboolean(state, -1);
    lua_pop(state, 1);
    return changed ? Step::End : Step::Continue;
}

void ElementScripts::LuaElementGraphics(int type, int index, ParticleLook& look)
{
    // The first result asks for caching, which the renderer never grants to a script.
    constexpr int Results = 10;
    lua_State* state = host.State();
    elementGraphicsRefs[type].Push(state);
    const Outcome outcome = host.CallProtected(PushAll(state, index, look.colR, look.colG, look.colB), Results);
    if (outcome == Outcome::Stopped)
        ClearGraphics(type, state);
    if (outcome != Outcome::Returned)
        return;

    // The ten results lie at -10 to -1. The increment comes before the read, so -10 is skipped and
    // the nine fields below take -9 to -1 in order. A result that is no number leaves its field as
    // it was.
    int result = -Results;
    const auto takeNext = [&](auto&... fields) {
        ((fields = lua_isnumber(state, ++result) ? ToInteger(lua_tonumber(state, result)) : int(fields)), ...);
    };
    takeNext(look.pixelMode, look.colA, look.colR, look.colG, look.colB);
    takeNext(look.fireA, look.fireR, look.fireG, look.fireB);
    lua_pop(state, Results);
}

} // namespace lua

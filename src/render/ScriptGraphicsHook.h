#pragma once

#include "simulation/GraphicsContext.h"

#include <array>

/// How the renderer calls the graphics functions that scripts give to elements.
class ScriptGraphicsHook {
public:
    /// Stands in for the graphics function of the particle in slot `index`. Called for every such particle in every
    /// frame: the result is never cached. It may change the field.
    virtual void LuaElementGraphics(int type, int index, ParticleLook& look) = 0;

    /// By element ID. An element whose `Graphics` is null is drawn flat whatever this says, and one whose look is
    /// cached keeps it until its entry in `graphicsCache` is reset.
    std::array<bool, QX_NUM> hasGraphicsFunction{};

protected:
    ~ScriptGraphicsHook() = default;
};

#pragma once

#include "simulation/Element.h"

#include <array>

/// How the particle pass calls the update functions that scripts give to elements.
class ScriptUpdateHook {
public:
    enum class Mode : unsigned char {
        None,
        After,   ///< the script runs after the element's own function
        Instead, ///< the script runs in place of it
    };

    /// Runs the script function of the particle's current type, if there is one.
    virtual Step LuaElementUpdate(Simulation& sim, Self self) = 0;

    /// By element ID.
    std::array<Mode, QX_NUM> elementUpdateModes{};

protected:
    ~ScriptUpdateHook() = default;
};

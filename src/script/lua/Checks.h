#pragma once

#include "script/lua/Call.h"
#include "simulation/ElementIds.h"
#include "simulation/Tables.h"

// Each gives its number back, or raises a script error for one that the simulation's tables cannot be indexed with.
namespace lua {

inline int CheckedElementId(const Call& call, int type)
{
    if (!IsElementId(type))
        call.Fail("Invalid element ID (%d)", type);
    return type;
}

inline int CheckedWall(const Call& call, int wall)
{
    if (wall < 0 || wall >= WallTypeCount)
        call.Fail("Unrecognised wall id '%d'", wall);
    return wall;
}

inline int CheckedMenu(const Call& call, int menu)
{
    if (menu < 0 || menu >= MenuSectionCount)
        call.Fail("Invalid menu");
    return menu;
}

} // namespace lua

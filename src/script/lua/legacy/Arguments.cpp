/*
 * Turns script arguments into element IDs and checked coordinates for the `kso` functions, and
 * raises a script error for what does not fit.
 */
#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

namespace lua::legacy {

int NamedElement(const Call& call, int argument)
{
    const char* name = call.Text(argument, "dust");
    const int type = call.host.GetParticleType(name);
    if (!IsElementId(type))
        call.Fail("Unrecognised element '%s'", name);
    return type;
}

int NumberedElement(const Call& call, int argument)
{
    const int type = call.Opt(argument, 0);
    // The range check comes first, since it guards the index into `elements`. An absent argument
    // is looked up as 0.
    if (!IsElementId(type) || !call.Sim().elements[type].Enabled)
        call.Fail("Unrecognised element number '%d'", type);
    return type;
}

void RequireInField(const Call& call, int x, int y)
{
    if (!InField(x, y))
        call.Fail("Coordinates out of range (%d,%d)", x, y);
}

} // namespace lua::legacy

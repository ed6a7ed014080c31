// The names by which commands know properties and elements. Nothing here needs the game screen.

#include "common/Text.h"
#include "gui/game/CommandInterface.h"
#include "simulation/Simulation.h"

#include <algorithm>

const PropertyDescriptor* CommandInterface::FindParticleProperty(std::string_view name)
{
    // Static, so that the pointer handed out stays valid after the call. Both spellings of
    // "dcolour" lead to the same field.
    static constexpr PropertyDescriptor Properties[] = {
        {"type", PropertyKind::Int, offsetof(Particle, type)},
        {"life", PropertyKind::Int, offsetof(Particle, life)},
        {"ctype", PropertyKind::Int, offsetof(Particle, ctype)},
        {"temp", PropertyKind::Float, offsetof(Particle, temp)},
        {"tmp2", PropertyKind::Int, offsetof(Particle, tmp2)},
        {"tmp", PropertyKind::Int, offsetof(Particle, tmp)},
        {"vy", PropertyKind::Float, offsetof(Particle, vy)},
        {"vx", PropertyKind::Float, offsetof(Particle, vx)},
        {"x", PropertyKind::Float, offsetof(Particle, x)},
        {"y", PropertyKind::Float, offsetof(Particle, y)},
        {"dcolour", PropertyKind::Int, offsetof(Particle, dcolour)},
        {"dcolor", PropertyKind::Int, offsetof(Particle, dcolour)},
    };
    // Whole names are compared, so "tmp" cannot match "tmp2", and the order of the table does not
    // matter.
    const auto found = std::ranges::find(Properties, name, &PropertyDescriptor::name);
    return found == std::end(Properties) ? nullptr : found;
}

int CommandInterface::FindParticleType(const Simulation& sim, const std::string& name)
{
    // Must be in upper case, because they are compared with `upper`: "c4" becomes "C4" and gives
    // QX_PLEX. They come before the simulation's search and so do not depend on what is enabled.
    static constexpr std::pair<std::string_view, int> Aliases[] = {{"C4", QX_PLEX}, {"C5", QX_C5}, {"NONE", QX_NONE}};
    const std::string upper = ToUpper(name);
    for (const auto& [alias, type] : Aliases)
        if (upper == alias)
            return type;
    // An empty name goes on to the loop below, which returns the lowest enabled type without a
    // name.
    if (!name.empty())
        return sim.ElementIdByName(name);

    // An element that a script has made has no name at first, and the simulation's search passes over it.
    for (int type = 1; type < QX_NUM; type++)
        if (sim.elements[type].Enabled && sim.elements[type].Name.empty())
            return type;
    return -1;
}

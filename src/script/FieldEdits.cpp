/*
 * Holds the particle creation and temperature reset that the script languages share.
 */
#include "script/FieldEdits.h"

#include "simulation/Simulation.h"

int CreateScriptedPart(Simulation& sim, int placement, int x, int y, int type)
{
    return placement >= PlaceForced && placement < NPART ? sim.CreatePart(placement, x, y, type) : -1;
}

void ResetTemperatures(Simulation& sim, int slotCount, Reset which)
{
    // The count must not exceed the size of `parts`, as first() requires; empty slots are skipped.
    for (Particle& part : std::span(sim.parts).first(slotCount))
        if (const Element& element = sim.ElementOf(part.type);
            part.type && (which == Reset::All || element.HeatConduct))
            part.temp = element.Temperature;
}

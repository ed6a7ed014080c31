/*
 * Implements the brushes that change heat, air pressure or gravity mass, and builds the list of
 * them. The tools come in pairs that call one helper and differ only in the sign of the strength
 * they pass on. The heat pair needs a particle; the other four ignore it and change the field at
 * the position, so they also work on empty pixels.
 */
#include "simulation/tools/SimTool.h"

#include "simulation/Simulation.h"

namespace {

// A negative strength cools. At strength 1 an ordinary particle gains 2 kelvin and a pump 0.1,
// before the clamp.
void Warm(Particle* part, float strength)
{
    if (!part)
        return;
    // Pumps are set by their temperature, which wants a finer touch.
    const float kelvinPerUse = part->type == QX_PUMP || part->type == QX_GPMP ? 0.1f : 2.0f;
    part->temp = ClampTemperature(part->temp + strength * kelvinPerUse);
}

void Inflate(Simulation& sim, int x, int y, float strength)
{
    float& pressure = sim.PressureAt(x, y);
    // Repeated uses add up, by 0.05 each at strength 1, until the limit is reached.
    pressure = ClampFloat(pressure + strength * 0.05f, -MaxPressure, MaxPressure);
}

/// The mass lasts for one frame.
void PlaceMass(Simulation& sim, int x, int y, float strength)
{
    // The mass is kept per cell of CELL by CELL pixels and is assigned, not added, so a later use
    // in the same cell replaces the earlier one: strength 1 gives 5, and -1 after it gives -5.
    sim.gravityMass[y / CELL][x / CELL] = strength * 5;
}

struct Tool_Heat : SimTool {
    Tool_Heat() : SimTool("DEFAULT_TOOL_HEAT", "HEAT", 0xFFDD00, "Heats the targeted element.") {}
    void Apply(Simulation&, Particle* part, int, int, float strength) const override { Warm(part, strength); }
};

struct Tool_Cool : SimTool {
    Tool_Cool() : SimTool("DEFAULT_TOOL_COOL", "COOL", 0x00DDFF, "Cools the targeted element.") {}
    void Apply(Simulation&, Particle* part, int, int, float strength) const override { Warm(part, -strength); }
};

struct Tool_Air : SimTool {
    Tool_Air() : SimTool("DEFAULT_TOOL_AIR", "AIR", 0xFFFFFF, "Air, creates airflow and pressure.") {}
    void Apply(Simulation& sim, Particle*, int x, int y, float strength) const override
    {
        Inflate(sim, x, y, strength);
    }
};

struct Tool_Vac : SimTool {
    Tool_Vac() : SimTool("DEFAULT_TOOL_VAC", "VAC", 0x303030, "Vacuum, reduces air pressure.") {}
    void Apply(Simulation& sim, Particle*, int x, int y, float strength) const override
    {
        Inflate(sim, x, y, -strength);
    }
};

struct Tool_PGrv : SimTool {
    Tool_PGrv() : SimTool("DEFAULT_TOOL_PGRV", "PGRV", 0xCCCCFF, "Creates a short-lasting gravity well.") {}
    void Apply(Simulation& sim, Particle*, int x, int y, float strength) const override
    {
        PlaceMass(sim, x, y, strength);
    }
};

struct Tool_NGrv : SimTool {
    Tool_NGrv() : SimTool("DEFAULT_TOOL_NGRV", "NGRV", 0xAACCFF, "Creates a short-lasting negative gravity well.") {}
    void Apply(Simulation& sim, Particle*, int x, int y, float strength) const override
    {
        PlaceMass(sim, x, y, -strength);
    }
};

} // namespace

std::vector<std::unique_ptr<SimTool>> BuildToolList()
{
    // The order must match SimToolId: Tool_Heat at 0 is TOOL_HEAT, Tool_NGrv at 5 is TOOL_NGRV.
    std::vector<std::unique_ptr<SimTool>> tools;
    tools.push_back(std::make_unique<Tool_Heat>());
    tools.push_back(std::make_unique<Tool_Cool>());
    tools.push_back(std::make_unique<Tool_Air>());
    tools.push_back(std::make_unique<Tool_Vac>());
    tools.push_back(std::make_unique<Tool_PGrv>());
    tools.push_back(std::make_unique<Tool_NGrv>());
    return tools;
}

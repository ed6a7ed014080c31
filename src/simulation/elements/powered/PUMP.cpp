// Pump: while it is on, draws the air pressure around it towards its temperature in Celsius. `life` is the state of
// Power.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/powered/Power.h"

namespace {

// Moves one cell of the air map a tenth of the way to the pump's setting. The cell is held by
// reference, so the result is written straight back to the map.
void PumpCell(Simulation& sim, Self self, int dx, int dy)
{
    if (!InInnerField(self.x + dx, self.y + dy) || self.y + dy == CELL)
        return;
    float& pressure = sim.PressureAt(self.x + dx * CELL, self.y + dy * CELL);
    // From a pressure of 0, a pump at 373.15 K, or 100 C, gives 10, then 19, then 27.1. The steps
    // shrink as the gap closes, so a single pump does not overshoot its target.
    pressure = float(pressure + (self->temp - 273.15 - pressure) * double(0.1f));
}

Step UpdatePump(Simulation& sim, Self self)
{
    // Called every frame even when the pump is off, because PushPower also does the fading.
    if (PushPower(self, QX_PUMP)) {
        // Done before any cell is pumped, so that the target pressure stays within 256 either side
        // of 0.
        self->temp = ClampFloat(self->temp, ColdestPump, HottestPump);
        PumpCell(sim, self, 0, 0);
        // The neighbouring cells get the same pull as the pump's own, each working from its own
        // current pressure.
        for (const auto [dx, dy] : sideDirections)
            PumpCell(sim, self, dx, dy);
    }
    return Step::Continue;
}

Looks DrawPump(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.colB += PowerLevel(part) * 19;
    return Looks::PerParticle;
}

} // namespace

Element_PUMP::Element_PUMP()
{
    Identifier = "DEFAULT_QX_PUMP";
    Name = "PUMP";
    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Colour = 0xA0A3B;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePump;
    Graphics = DrawPump;
}

// Boyle's gas: drives the pressure towards a hundredth of its temperature. Turns water into fog, and makes water with
// oxygen.

#include "simulation/elements/Elements.h"

namespace {

/// The cells of its own column only ever gain pressure; those to the sides may also lose it.
void Pressurise(Simulation& sim, Self self)
{
    constexpr struct {
        int dx, dy;
    } cells[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, -1}, {-1, 0}, {-1, -1}};

    const float target = self->temp * 0.01f;
    for (const auto [dx, dy] : cells) {
        float& pressure = sim.PressureAt(self.x + dx * CELL, self.y + dy * CELL);
        if (dx || pressure < target)
            pressure += (target - pressure) * 0.001f;
    }
}

Step UpdateBoyle(Simulation& sim, Self self)
{
    Pressurise(sim, self);
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (neighbour.type == QX_WATR && sim.rng.OneIn(30)) {
            neighbour.Become(QX_FOG);
        } else if (neighbour.type == QX_O2 && sim.rng.OneIn(9)) {
            neighbour.Kill();
            self.Become(QX_WATR);
            self.Pressure() += 4;
        }
    }
    return Step::Continue;
}

} // namespace

Element_BOYL::Element_BOYL()
{
    Identifier = "DEFAULT_QX_BOYL";
    Name = "BOYL";
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Colour = 0x0A3200;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 297.15f;
    HeatConduct = 42;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.18f;
    HotAir = 0;

    Update = UpdateBoyle;
}

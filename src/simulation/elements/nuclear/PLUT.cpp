// Plutonium: decays into neutrons under pressure, and neutrons split it (see NEUT.cpp).

#include "simulation/elements/Elements.h"

namespace {

Step UpdatePlutonium(Simulation& sim, Self self)
{
    // The two draws multiply: at a pressure of 20 the second passes 100 times in 1000, so the
    // grain becomes a neutron in about 1 of 1000 frames. From 200 up only the 1 in 100 holds it
    // back, and without positive pressure it never decays here.
    if (sim.rng.OneIn(100) && sim.rng.Chance(ToInt(5 * self.Pressure()), 1000))
        self.Recreate(QX_NEUT);
    return Step::Continue;
}

} // namespace

Element_PLUT::Element_PLUT()
{
    Identifier = "DEFAULT_QX_PLUT";
    Name = "PLUT";
    Description = "Heavy particles. Fissile. Generates neutrons under pressure.";
    Colour = 0x407020;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    // PROP_NEUTPASS lets neutrons enter its pixels instead of bouncing off.
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_RADIOACTIVE;
    Weight = 90;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 299.15f;
    HeatConduct = 251;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePlutonium;
}

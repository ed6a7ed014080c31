// Uranium: heats up under pressure, the faster the hotter it is.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateUranium(Simulation& sim, Self self)
{
    // The gain is a share of the present temperature, so it compounds: at a pressure of 20 the
    // factor is 1.01, which adds about 3 degrees at 325 and 10 at 1000. The test for positive
    // pressure keeps suction from cooling it, and the clamp stops the growth at the limit.
    if (!sim.legacyEnable && self.Pressure() > 0)
        self->temp = ClampTemperature((self.Pressure() * 0.0005f + 1) * self->temp);
    return Step::Continue;
}

} // namespace

Element_URAN::Element_URAN()
{
    Identifier = "DEFAULT_QX_URAN";
    Name = "URAN";
    Description = "Heavy particles. Generates heat under pressure.";
    Colour = 0x707020;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_RADIOACTIVE;
    Weight = 90;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 325.15f;
    HeatConduct = 251;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateUranium;
}

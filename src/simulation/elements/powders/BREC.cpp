// Broken electronics: sparked under pressure it heats up, and in the end turns into exotic matter. `life` counts the
// frames for which it rests after a spark.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateBrokenElectronics(Simulation& sim, Self self)
{
    const float pressure = self.Pressure();
    if (self->life && pressure > 10) {
        if (self->temp > 9000 && pressure > 30 && sim.rng.OneIn(200)) {
            self.Become(QX_EXOT);
            self->life = 1000;
        }
        self->temp += pressure * 0.125f;
    }
    return Step::Continue;
}

} // namespace

Element_BREC::Element_BREC()
{
    Identifier = "DEFAULT_QX_BREC";
    Name = "BREL";
    Description =
        "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";
    Colour = 0x707060;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 90;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 211;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.18f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateBrokenElectronics;
}

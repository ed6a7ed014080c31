// Iron: rusts into corroding BMTL. As a conductor it rests for `life` frames after a spark, and meanwhile only liquid
// oxygen rusts it.

#include "simulation/elements/Elements.h"

namespace {

/// The n of a chance of 1 in n per frame, or 0 for never.
int RustOdds(int type)
{
    switch (type) {
    case QX_SALT: return 47;
    case QX_SLTW: return 67;
    case QX_O2: return 250;
    case QX_WATR: return 1200;
    default: return 0;
    }
}

Step UpdateIron(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        const int odds = RustOdds(neighbour.type);
        if (neighbour.type == QX_LO2 || (odds && self->life == 0 && sim.rng.OneIn(odds))) {
            self.Become(QX_BMTL);
            self->tmp = sim.rng.Between(20, 29);
            break;
        }
    }
    return Step::Continue;
}

} // namespace

Element_IRON::Element_IRON()
{
    Identifier = "DEFAULT_QX_IRON";
    Name = "IRON";
    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Colour = 0x707070;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 50;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1687;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateIron;
}

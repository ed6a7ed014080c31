// Shield, fourth level: hardens the second level and very slowly grows into free space. It ignores sparks for `life`
// frames after a change.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Shield.h"

namespace {

// The top level has nothing to rise to, so unlike the lower three it never changes its own level;
// a spark only makes it encase that spark.
Step UpdateShieldLayer4(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Surroundings<1>()) {
        if (!neighbour)
            BudShield(sim, self, neighbour, 5500);
        else if (IsSparkedBy(self, neighbour))
            EncaseSpark(sim, neighbour, ShieldRest);
        else if (neighbour.type == QX_SHLD2 && IsFreshShield(self))
            SetShieldLevel(neighbour, QX_SHLD3);
    }
    return Step::Continue;
}

} // namespace

Element_SHLD4::Element_SHLD4()
{
    Identifier = "DEFAULT_QX_SHLD4";
    Name = "SHD4";
    Description = "Shield lvl 4.";
    Colour = 0x212121;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    // The highest limit of the four levels; beyond it even this one is removed outright, not
    // reduced to a lower level.
    HighPressure = 40;
    HighPressureTransition = QX_NONE;

    Update = UpdateShieldLayer4;
}

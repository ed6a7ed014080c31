// Force emitter: while a spark touches it, pushes the particles on the opposite side when it is hot, and pulls them
// when it is cold.

#include "simulation/elements/Elements.h"
#include "simulation/elements/force/Force.h"

namespace {

Step UpdateForceRay(Simulation&, Self self)
{
    constexpr int Range = 11;
    for (const Neighbour spark : self.Neighbours<1>())
        if (spark.type == QX_SPRK)
            for (int distance = 1; distance <= Range; distance++)
                PushByTemperature(*self, DistantMatterOrEnergy(self, -spark.dx * distance, -spark.dy * distance));
    return Step::Continue;
}

} // namespace

Element_FRAY::Element_FRAY()
{
    Identifier = "DEFAULT_QX_FRAY";
    Name = "FRAY";
    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Colour = 0xBBFF;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateForceRay;
}

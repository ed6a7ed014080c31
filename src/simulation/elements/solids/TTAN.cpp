// Titanium: seals its cell against air and ambient heat where it forms a wall, and anywhere if `tmp` is not 0. As a
// conductor it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"

namespace {

bool FormsWall(Self self)
{
    if (self.otherNeighbours < 3)
        return true;
    const auto joins = [&](int dx, int dy) { return int(self.At(dx, dy).type == QX_TTAN); };
    return self.otherNeighbours <= 6 && joins(-1, 0) + joins(0, -1) + joins(0, 1) + joins(1, 0) >= 2;
}

Step UpdateTitanium(Simulation& sim, Self self)
{
    if (self->tmp || FormsWall(self))
        self.In(sim.air.airBlockMap) = self.In(sim.air.heatBlockMap) = 1;
    return Step::Continue;
}

} // namespace

Element_TTAN::Element_TTAN()
{
    Identifier = "DEFAULT_QX_TTAN";
    Name = "TTAN";
    Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
    Colour = 0x909090;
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

    HighTemperature = 1941;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateTitanium;
}

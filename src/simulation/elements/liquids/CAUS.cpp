// Caustic gas: dissolves things as acid does. `life` is its strength.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Corrosion.h"

namespace {

// Tries Corrode on the neighbours within two pixels, with a fresh roll for each, so the gas can
// lose several points of strength in one frame. It stops at End because the gas itself is then
// dead. Unlike acid, it does not even out its strength with its own kind.
Step UpdateCausticGas(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (Corrode(sim, self, neighbour) == Step::End)
            return Step::End;
    return Step::Continue;
}

} // namespace

Element_CAUS::Element_CAUS()
{
    Identifier = "DEFAULT_QX_CAUS";
    Name = "CAUS";
    Description = "Caustic Gas, acts like ACID.";
    Colour = 0x80FFA0;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_DEADLY;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 1.5f;
    HotAir = 0;

    Update = UpdateCausticGas;
}

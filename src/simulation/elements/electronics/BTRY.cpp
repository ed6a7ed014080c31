// Battery: sparks the conductors around it as often as they can take it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

// Offers a spark to what lies within two pixels, except in the corners, and leaves it to
// DriveConductor whether the neighbour takes it. No charge is counted here, so the battery doesn't
// run down.
Step UpdateBattery(Simulation&, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (!InCorner(neighbour))
            DriveConductor(self, neighbour);
    return Step::Continue;
}

} // namespace

Element_BTRY::Element_BTRY()
{
    Identifier = "DEFAULT_QX_BTRY";
    Name = "BTRY";
    Description = "Generates infinite electricity.";
    Colour = 0x858505;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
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

    // Heat reaches the battery through its nonzero HeatConduct, and above 2273 K, about 2000
    // degrees Celsius, it turns into PLSM.
    HighTemperature = 2273;
    HighTemperatureTransition = QX_PLSM;

    Update = UpdateBattery;
}

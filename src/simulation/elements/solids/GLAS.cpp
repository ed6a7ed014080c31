// Glass: refracts light, and bears any pressure but shatters when it changes quickly.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

// Works on the change in pressure, not its level, so glass under a steady load stays whole.
Step UpdateGlass(Simulation&, Self self)
{
    // The sign is dropped, so a fall of 0.3 shatters glass just as a rise of 0.3 does; a change of
    // exactly 0.25 does not.
    if (std::fabs(TrackPressure(self)) > 0.25f)
        self.Become(QX_BGLA);
    return Step::Continue;
}

} // namespace

Element_GLAS::Element_GLAS()
{
    Identifier = "DEFAULT_QX_GLAS";
    Name = "GLAS";
    Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
    Colour = 0x404040;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 150;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    // Only heat has a limit here; breaking is left to UpdateGlass.
    HighTemperature = 1973;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateGlass;
}

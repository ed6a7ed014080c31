// Quartz: grows crystals from salt water, and shatters when the pressure jumps, the more easily the colder it is.
// `ctype` is the number of crystals it can still grow, or -1 for never any; `tmp` is its shade, 0 to 10. As a conductor
// it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Quartz.h"

Element_QRTZ::Element_QRTZ()
{
    Identifier = "DEFAULT_QX_QRTZ";
    Name = "QRTZ";
    Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
    Colour = 0xAADDDD;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 3;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 2573.15f;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateQuartz;
    Graphics = DrawQuartz;
}

// Powdered quartz: seeds crystals in salt water. `ctype` is the number it can still grow, or -1 for never any; `tmp` is
// its shade, 0 to 10.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Quartz.h"

Element_PQRT::Element_PQRT()
{
    Identifier = "DEFAULT_QX_PQRT";
    Name = "PQRT";
    Description = "Powdered quartz, broken form of QRTZ.";
    Colour = 0x88BBBB;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_HOT_GLOW;
    Weight = 90;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 3;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.27f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 2573.15f;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateQuartz;
    Graphics = DrawQuartz;
}

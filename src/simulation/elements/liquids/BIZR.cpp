// Bizarre liquid: freezes when heated and boils when cooled. `ctype` is the spectrum of its colour.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Bizarre.h"

// Uses the same Update and Graphics as the gas and the solid, so the three differ only in their
// constants.
Element_BIZR::Element_BIZR()
{
    Identifier = "DEFAULT_QX_BIZR";
    Name = "BIZR";
    Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
    Colour = 0x00FF77;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    // The gas turns back at this same 100 and the solid at the same 400. Change a limit in both
    // places, or a particle between two unequal limits could flip to and fro.
    LowTemperature = 100;
    LowTemperatureTransition = QX_BIZRG;
    HighTemperature = 400;
    HighTemperatureTransition = QX_BIZRS;

    Update = UpdateBizarre;
    Graphics = BizarreGraphics;
}

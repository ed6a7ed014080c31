// Bizarre gas: condenses when warmed. `ctype` is the spectrum of its colour.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Bizarre.h"

// Starts at about 95, under its limit of 100, so new gas does not condense at once.
Element_BIZRG::Element_BIZRG()
{
    Identifier = "DEFAULT_QX_BIZRG";
    Name = "BIZG";
    Description = "Bizarre gas.";
    Colour = 0x00FFBB;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 95.149994f;
    HeatConduct = 42;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 2.75f;
    HotAir = 0;

    // The only limit, as this is the coldest of the three states. The liquid boils at the same
    // 100, which leaves one state on each side.
    HighTemperature = 100;
    HighTemperatureTransition = QX_BIZR;

    Update = UpdateBizarre;
    Graphics = BizarreGraphics;
}

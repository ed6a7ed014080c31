// Dry ice: frozen carbon dioxide.

#include "simulation/elements/Elements.h"

Element_DRIC::Element_DRIC()
{
    Identifier = "DEFAULT_QX_DRIC";
    Name = "DRIC";
    Description = "Dry Ice, formed when CO2 is cooled.";
    Colour = 0xE0E0E0;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    // Starts 23 K below the 195.65 K at which it turns into gas, so a fresh piece is solid and has
    // to be warmed first.
    Temperature = 172.65f;
    HeatConduct = 2;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0005f;

    // It goes straight to CO2 with no liquid between, as dry ice does.
    HighTemperature = 195.65f;
    HighTemperatureTransition = QX_CO2;
}

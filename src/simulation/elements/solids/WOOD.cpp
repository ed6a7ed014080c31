// Wood: burns, and chars for good in the heat. `tmp` is the hottest temperature that has charred it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Wear.h"

namespace {

// Keeps the peak temperature above 450 kelvin in `tmp` during the update, and the drawing function
// reads it back, so the scorched look outlasts the heat. The peak only rises.
Step UpdateWood(Simulation&, Self self)
{
    if (self->temp > 450)
        RememberHeat(self->tmp, self->temp);
    return Step::Continue;
}

Looks DrawWood(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // The hotter of past and present counts. Wood once at 500 that has cooled to 295 still gives
    // 500, so heat is 100 and red, green and blue drop by 33, 25 and 5. Between 400 and 450
    // nothing is stored, and the darkening fades on cooling.
    const float kelvin = std::max(float(part.tmp), part.temp);
    if (const float heat = kelvin - 400; heat > 0)
        look.AddColour(-Tint(heat, 0.33333334f, 172), -Tint(heat, 0.25f, 140), -Tint(heat, 0.05f, 44));
    // Charred wood never looks frosted, since its stored peak lies above 273.
    if (const float frost = 273 - kelvin; frost > 0)
        look.AddColour(-Tint(frost, 0.2f, 40), Tint(frost, 0.25f, 40), Tint(frost, 0.6666666666666666, 150));
    return Looks::PerParticle;
}

} // namespace

Element_WOOD::Element_WOOD()
{
    Identifier = "DEFAULT_QX_WOOD";
    Name = "WOOD";
    Description = "Wood, flammable.";
    Colour = 0xC0A040;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
    Weight = 100;
    Hardness = 15;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 164;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 873;
    HighTemperatureTransition = QX_FIRE;

    Update = UpdateWood;
    Graphics = DrawWood;
}

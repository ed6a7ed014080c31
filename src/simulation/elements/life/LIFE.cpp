// A cell of a life-like automaton, which the particle pass evolves. `ctype` is its variant, and `tmp` its state:
// highest while it is alive, and counting down while it dies.

#include "simulation/elements/Elements.h"

namespace {

/// The colours of a variant with more than two states, by state. The first also stands for any state beyond.
using StateColours = std::array<unsigned, 5>;

/// They are the last of the variants.
constexpr std::array<StateColours, 5> stateColours = {{
    {0xFF0000, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0000}, // LOTE
    {0x00FF5A, 0x00FF5A, 0x006432, 0x00FF5A, 0x00FF5A}, // FRG2
    {0x000046, 0x0000E6, 0x0000BE, 0x000096, 0x000080}, // STAR
    {0x00FF00, 0x00FF00, 0x006400, 0x00FF00, 0x00FF00}, // FROG
    {0xFFFF00, 0x969600, 0xFFFF00, 0xFFFF00, 0xFFFF00}, // BRAN
}};
constexpr int FirstWithStateColours = LifeTypeCount - int(stateColours.size());

Looks LifeGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (!IsLifeType(part.ctype))
        return Looks::PerParticle;
    if (part.ctype < FirstWithStateColours) {
        look.SetColour(lifeTypes[part.ctype].colour);
    } else {
        const StateColours& colours = stateColours[part.ctype - FirstWithStateColours];
        look.SetColour(colours[unsigned(part.tmp) < colours.size() ? part.tmp : 0]);
    }
    return Looks::PerParticle;
}

} // namespace

Element_LIFE::Element_LIFE()
{
    Identifier = "DEFAULT_QX_LIFE";
    Name = "LIFE";
    Description = "Game Of Life! B3/S23";
    Colour = 0x0CAC00;
    MenuSection = SC_LIFE;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 9000;
    HeatConduct = 40;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Graphics = LifeGraphics;
}

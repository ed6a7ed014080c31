// Ember: thrown by explosions, and goes out on whatever it hits. `life` is the time left, `tmp` an EmberStyle and
// `ctype` its colour as 0xRRGGBB, or 0 for none.

#include "graphics/Pixel.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/explosives/Embers.h"

namespace {

// Powders, liquids and solids put an ember out, while gases let it pass. Elements with
// PROP_SPARKSETTLE do not, and embers have it themselves, so a dense burst does not put itself
// out.
Step UpdateEmber(Simulation&, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (neighbour.element().Has(TYPE_PART | TYPE_LIQUID | TYPE_SOLID) &&
            !neighbour.element().Has(PROP_SPARKSETTLE)) {
            self.Kill();
            return Step::End;
        }
    return Step::Continue;
}

/// For a colour other than black.
void BrightenIfDark(ParticleLook& look)
{
    constexpr int Dimmest = 60;
    const int brightest = std::max({look.colR, look.colG, look.colB});
    if (brightest >= Dimmest)
        return;
    // One factor for all three channels keeps the hue: (0, 20, 10) is multiplied by 3 and becomes
    // (0, 60, 30). Black would divide by zero, which the test of `ctype` in DrawEmber rules out.
    const float factor = float(Dimmest) / float(brightest);
    for (int* channel : {&look.colR, &look.colG, &look.colB})
        *channel = ToInt(float(*channel) * factor);
}

void Decorate(ParticleLook& look, unsigned decoration)
{
    const int alpha = int(decoration >> 24);
    // The top byte of the decoration is its opacity. Shifting by 8 divides by 256 instead of 255,
    // so results come out slightly dark: at full opacity 255 becomes 254, and at none an
    // underlying 200 becomes 199.
    const auto mix = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha)) >> 8; };
    look.SetColour(mix(RedOf(decoration), look.colR), mix(GreenOf(decoration), look.colG),
                   mix(BlueOf(decoration), look.colB));
}

Looks DrawEmber(GraphicsContext& context, Particle& part, ParticleLook& look)
{
    // Only the low 24 bits count as colour. Without one, flashes and coloured embers turn white,
    // while a plain ember keeps the colour that `look` came with.
    if (part.ctype & 0xFFFFFF) {
        look.SetColour(unsigned(part.ctype));
        BrightenIfDark(look);
    } else if (part.tmp != EMBER_PLAIN) {
        look.SetColour(255, 255, 255);
    }
    if (context.decorationsEnabled && part.dcolour)
        Decorate(look, part.dcolour);
    // Has to follow the decoration, so that the glow takes the colour finally shown.
    look.SetFire(0, look.colR, look.colG, look.colB);

    switch (part.tmp) {
    case EMBER_COLOURED:
        look.pixelMode = FIRE_ADD | PMODE_BLEND | PMODE_GLOW;
        // The glow runs out before the pixel: at a `life` of 15 it is 0 while the pixel still has
        // 120.
        look.fireA = 4 * part.life - 60;
        look.colA = 4 * part.life + 60;
        break;
    case EMBER_FLASH:
        look.pixelMode = FIRE_ADD | PMODE_FLAT;
        look.fireA = 255;
        break;
    default:
        look.pixelMode = PMODE_SPARK | PMODE_ADD;
        // Fades over the last 63 frames, from 4 * 63 = 252 downwards; with more `life` left the
        // opacity stays as it was.
        if (part.life < 64)
            look.colA = 4 * part.life;
    }
    return Looks::PerParticle;
}

} // namespace

Element_EMBR::Element_EMBR()
{
    Identifier = "DEFAULT_QX_EMBR";
    Name = "EMBR";
    Description = "Sparks. Formed by explosions.";
    Colour = 0xFFF288;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 773.15f;
    HeatConduct = 29;

    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Collision = 0;
    Gravity = 0.07f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateEmber;
    Graphics = DrawEmber;
}

// Liquid crystal: a display pixel that PSCN lights and NSCN darkens, together with all that it touches. `tmp` is a
// CrystalState; `life` is the brightness, 0 to 10, and `tmp2` the copy of it that is drawn.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"

namespace {

constexpr int FullBrightness = 10;
constexpr int FadePerFrame = 2;

Step UpdateCrystal(Simulation&, Self self)
{
    const int state = self->tmp;
    switch (state) {
    case CrystalDark:
    case CrystalLit: break;
    case CrystalDischarging:
        if (self->life <= 0)
            self->tmp = CrystalDark;
        else
            self->tmp2 = self->life = std::max(self->life - FadePerFrame, 0);
        break;
    case CrystalCharging:
        if (self->life >= FullBrightness)
            self->tmp = CrystalLit;
        else
            self->tmp2 = self->life = std::min(self->life + FadePerFrame, FullBrightness);
        break;
    default: return Step::Continue;
    }

    const bool on = state == CrystalCharging || state == CrystalLit;
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (neighbour.type == QX_LCRY && neighbour->tmp == (on ? CrystalDark : CrystalLit))
            neighbour->tmp = on ? CrystalCharging : CrystalDischarging;
    return Step::Continue;
}

/// It applies its decoration itself, as the colour in which it lights up.
Looks DrawCrystal(GraphicsContext& context, Particle& part, ParticleLook& look)
{
    const int brightness = std::min(part.tmp2, FullBrightness);
    if (context.decorationsEnabled && part.dcolour >> 24) {
        look.SetColour(part.dcolour);
        if (const int dimming = FullBrightness - brightness)
            look.SetColour(look.colR / dimming, look.colG / dimming, look.colB / dimming);
    } else {
        const int grey = 80 + brightness * 10;
        look.SetColour(grey, grey, grey);
    }
    look.pixelMode |= NO_DECO;
    return Looks::PerParticle;
}

} // namespace

Element_LCRY::Element_LCRY()
{
    Identifier = "DEFAULT_QX_LCRY";
    Name = "LCRY";
    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
    Colour = 0x505050;
    MenuSection = SC_POWERED;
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

    HighTemperature = 1273;
    HighTemperatureTransition = QX_BGLA;

    Update = UpdateCrystal;
    Graphics = DrawCrystal;
}

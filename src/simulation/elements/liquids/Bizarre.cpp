/*
 * Gives the three bizarre states one update and one look. The update tints neighbours and converts
 * a photon in the same pixel, while the look counts the bits of the spectrum and adds a glow that
 * grows with speed.
 */
#include "simulation/elements/liquids/Bizarre.h"

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/liquids/Paint.h"

#include <bit>

Step UpdateBizarre(Simulation& sim, Self self)
{
    constexpr float Kept = 0.95f;
    // A dcolour of 0 is no decoration, so there is nothing to paint with.
    if (self->dcolour)
        for (const Neighbour neighbour : self.Neighbours<2>())
            if (!IsAnyOf(neighbour.type, QX_BIZR, QX_BIZRG, QX_BIZRS))
                neighbour->dcolour = MixPaint(self->dcolour, 1 - Kept, neighbour->dcolour, Kept);

    if (const MapCell light = sim.photons[self.y][self.x]; light.Type() == QX_PHOT) {
        sim.ChangePartType(light.Index(), self.x, self.y, QX_ELEC);
        sim.parts[light.Index()].ctype = 0;
    }
    return Step::Continue;
}

Looks BizarreGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // Rounded once, at the end, and so a little brighter than light of the same wavelengths.
    const auto band = [&](int firstBit) { return std::popcount(unsigned(part.ctype) >> firstBit & 0xFFF); };
    const int red = band(18), green = band(9), blue = band(0);
    // The 1 avoids a division by zero when ctype has no bits set. With all 30 bits set, each band
    // counts 12 and each channel is 12 * 624 / 37 = 202.
    const int total = red + green + blue + 1;
    look.SetColour(red * 624 / total, green * 624 / total, blue * 624 / total);

    const double speed = std::abs(double(part.vx)) + std::abs(double(part.vy));
    if (speed > 0) {
        const auto glow = [&](int channel) { return ToInt(channel / 5 * speed); };
        look.SetFire(255, glow(look.colR), glow(look.colG), glow(look.colB));
        look.pixelMode |= FIRE_ADD;
    }
    look.pixelMode |= PMODE_BLUR;
    return Looks::PerParticle;
}

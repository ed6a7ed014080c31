/*
 * Burns, breaks and draws both COAL and BCOL. An update deals with burning out first, then
 * smouldering, then crumbling, and records the heat in `tmp2` last, for the drawing to turn into
 * ash grey.
 */
#include "simulation/elements/solids/Coal.h"

#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Fire.h"
#include "simulation/elements/solids/Wear.h"

#include <algorithm>
#include <cmath>

Step UpdateCoal(Simulation& sim, Self self)
{
    if (self->life <= 0) {
        self.Recreate(QX_FIRE);
        return Step::End;
    }
    if (self->life < CoalSmoulderLife) {
        self->life--;
        SpawnNearby(sim, self, QX_FIRE);
    }
    // BCOL shares this update, and without the type test it would crumble into itself.
    if (self->type == QX_COAL && Crumbles(self, 4.3f)) {
        self.Recreate(QX_BCOL);
        return Step::End;
    }
    RememberHeat(self->tmp2, self->temp);
    return Step::Continue;
}

Looks DrawCoal(GraphicsContext&, Particle& part, ParticleLook& look)
{
    constexpr double GlowsAbove = 395.15; // in double, so that 396.15 K is still less than a whole kelvin above it
    constexpr int FullGlow = 200;         // kelvin above that

    // Each 3 K of past heat above R_TEMP adds one step: 300 K above takes red from 34 to 134.
    const int ash = ToInt(float(look.colR) + (float(part.tmp2) - R_TEMP) * 0.33333334f);
    const int grey = std::max(std::min(ash, 170), look.colG);
    look.SetColour(grey, grey, grey);
    if (part.temp > GlowsAbove) {
        // At FullGlow the angle is about 1.257, which adds about 215 to red.
        const double glow = float(std::min(ToInt(double(part.temp) - GlowsAbove), FullGlow)) * 0.006283f;
        look.SetColour(ToInt(grey + 226 * std::sin(glow)), ToInt(grey + 34 * std::sin(4.55 * glow + 3.14)),
                       ToInt(grey + 64 * std::sin(2.22 * glow + 3.14)));
    }
    return Looks::PerParticle;
}

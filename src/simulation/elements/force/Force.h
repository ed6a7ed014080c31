#pragma once

// What the elements that change other particles' velocities share.

#include "simulation/GraphicsContext.h"
#include "simulation/elements/Reach.h"

/// Scales the velocity of whatever movable lies at the four sides. `tmp` notes whether there was any.
inline Step ScaleVelocities(Self self, float factor)
{
    self->tmp = 0;
    for (const auto [dx, dy] : sideDirections) {
        const Neighbour neighbour = self.MatterOrEnergyAt(dx, dy);
        if (neighbour && neighbour.element().Has(MovableTypes)) {
            neighbour->vx *= factor;
            neighbour->vy *= factor;
            self->tmp = 1;
        }
    }
    return Step::Continue;
}

/// Glows while ScaleVelocities has something to act on.
inline Looks GlowWhileScaling(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp)
        look.pixelMode |= PMODE_GLOW;
    return Looks::PerParticle;
}

/// Drives anything but a solid away from `source` along each axis on which it is offset, by a tenth of the source's
/// temperature in Celsius. Below freezing that is a pull.
inline void PushByTemperature(const Particle& source, const Neighbour& target)
{
    if (!target || target.element().Has(TYPE_SOLID))
        return;
    const double celsius = source.temp - 273.15;
    target->vx = float(target->vx + SignOf(float(target.dx)) * celsius * 0.1);
    target->vy = float(target->vy + SignOf(float(target.dy)) * celsius * 0.1);
}

/*
 * Resets a figure's controls and emit counter, and stands its four limbs below the pixel of its
 * body.
 */
#include "simulation/FigureState.h"

#include "simulation/Particle.h"

void FigureState::ResetFigure(const Particle& body)
{
    control = previousControl = 0;
    framesSinceEmit = 0;

    const auto restingAt = [&](int dx, int dy) {
        const auto x = float(body.PixelX() + dx), y = float(body.PixelY() + dy);
        // Previous and current position are equal, so the limb starts without velocity.
        return Limb{x, y, x, y, 0, 0};
    };
    limbs = {restingAt(-1, 6), restingAt(-3, 12), restingAt(1, 6), restingAt(3, 12)};
}

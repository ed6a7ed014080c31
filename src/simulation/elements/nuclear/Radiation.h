#pragma once

// How energy particles are sent on their way.

#include "simulation/ParticleRef.h"

#include <cmath>

/// A whole number of degrees, in radians.
inline float RandomDirection(Random& rng)
{
    return float(rng.Below(360)) * 0.017453279f;
}

/// From just over 1 to `fastest` / 127 pixels per frame.
inline float RandomSpeed(Random& rng, int fastest)
{
    return float(rng.Between(128, fastest)) * 0.007874016f;
}

inline void SetCourse(Particle& part, float radians, float speed)
{
    part.vx = std::cos(radians) * speed;
    part.vy = std::sin(radians) * speed;
}

inline void SlowDown(Particle& part, double factor)
{
    part.vx = float(part.vx * factor);
    part.vy = float(part.vy * factor);
}

/// Photons and electrons keep the pixel that they start the frame on in `pressureHistory`.
inline void NotePixel(Self self)
{
    self->pressureHistory[0] = float(self.x);
    self->pressureHistory[1] = float(self.y);
}

/// The update of ISOZ and ISZS: under negative pressure they decay into light.
inline Step UpdateIsotope(Simulation& sim, Self self)
{
    if (sim.rng.OneIn(200) && sim.rng.Chance(ToInt(-4 * self.Pressure()), 1000)) {
        self.Recreate(QX_PHOT);
        const float speed = RandomSpeed(sim.rng, 355);
        SetCourse(*self, RandomDirection(sim.rng), speed);
    }
    return Step::Continue;
}

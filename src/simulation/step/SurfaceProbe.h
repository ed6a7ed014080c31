#pragma once

#include "common/Maths.h"

#include <optional>

class Simulation;
struct Particle;

/// Estimates the slope of a surface made of pixels, by walking some way along it in both directions.
class SurfaceProbe {
public:
    /// For `mover`: feel the outline of glass, rather than that of what blocks an element.
    static constexpr int GLASS_TEST = -1;

    struct Hit {
        int x = -1, y = -1;             ///< the surface pixel; outside the field when there is none
        std::optional<Vector2D> normal; ///< of length 1; nothing when the surface is too small to tell
    };

    SurfaceProbe(const Simulation& sim, int mover) : sim(sim), mover(mover) {}

    /// The first surface that the particle meets within a little more than one frame's travel.
    Hit SurfaceNormalAlongPath(const Particle& part) const;

private:
    struct Walker;

    std::optional<Vector2D> SurfaceNormalAt(int x, int y, float dx, float dy) const;
    bool StepAlongSurface(Walker& walker) const;
    bool IsSurfacePixel(int x, int y) const;
    bool HasOpenSide(int x, int y) const;
    bool IsSolidFor(int x, int y) const;

    const Simulation& sim;
    const int mover;
};

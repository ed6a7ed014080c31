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

    /// Where a path meets a surface.
    struct Hit {
        bool found = false;
        int x = -1, y = -1;   ///< the surface pixel, which can lie just outside the field
        float dx = 0, dy = 0; ///< the direction of approach, as one sample's step
    };

    SurfaceProbe(const Simulation& sim, int mover) : sim(sim), mover(mover) {}

    /// The first surface pixel that the particle meets within a little more than one frame's travel.
    Hit SurfaceAlongPath(const Particle& part) const;
    /// Of length 1; nothing when there is no surface there, or it is too small to tell.
    std::optional<Vector2D> NormalAt(const Hit& hit) const;
    std::optional<Vector2D> SurfaceNormalAlongPath(const Particle& part) const
    {
        return NormalAt(SurfaceAlongPath(part));
    }

private:
    struct Walker;

    bool StepAlongSurface(Walker& walker) const;
    bool IsSurfacePixel(int x, int y) const;
    bool HasOpenSide(int x, int y) const;
    bool IsSolidFor(int x, int y) const;

    const Simulation& sim;
    const int mover;
};

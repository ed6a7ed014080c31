/*
 * Finds where a path meets a surface and which way that surface faces. SurfaceAlongPath samples
 * the path for the first solid pixel with an open side. From there NormalAt sends two walkers
 * along the outline, in opposite directions, and takes the perpendicular to the line between their
 * ends. It tests the pixel again first, so a caller may alter the surface between the two calls.
 * `mover` decides what counts as solid.
 */
#include "simulation/step/SurfaceProbe.h"

#include "simulation/Simulation.h"

#include <cmath>

namespace {

/// Clockwise from the right.
constexpr int Directions = 8;
// y grows downwards, so 2 is down and 6 is up. The bits of gentleTurns and HalfPlaneMask follow
// this order.
constexpr int dirX[Directions] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int dirY[Directions] = {0, 1, 1, 1, 0, -1, -1, -1};

/// By direction: it and its two neighbours, so that a walk turns by at most 45 degrees a step.
constexpr unsigned gentleTurns[Directions] = {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1};

/// The directions within 90 degrees of (a, b), a bit each.
unsigned HalfPlaneMask(float a, float b)
{
    // Each term is the sign of a dot product with one direction: (1, 0) sets bits 0, 1, 2, 6 and
    // 7.
    return (a >= 0) << 0 | (a + b >= 0) << 1 | (b >= 0) << 2 | (b - a >= 0) << 3 | (a <= 0) << 4 | (a + b <= 0) << 5 |
           (b <= 0) << 6 | (b - a <= 0) << 7;
}

} // namespace

struct SurfaceProbe::Walker {
    int x, y;
    unsigned allowed; ///< the directions that lead away from the start
    int last = -1;    ///< the direction of the last step
    bool active = true;
};

SurfaceProbe::Hit SurfaceProbe::SurfaceAlongPath(const Particle& part) const
{
    // The last sample lies 19/16 of a frame ahead: at vx = 8, that is 9.5 pixels, in steps of 0.5.
    constexpr int SamplesPerFrame = 16, Samples = 20;
    const float dx = part.vx / SamplesPerFrame, dy = part.vy / SamplesPerFrame;
    float x = part.x, y = part.y;
    for (int sample = 0; sample < Samples; sample++, x += dx, y += dy)
        if (IsSurfacePixel(ToPixel(x), ToPixel(y)))
            return {true, ToPixel(x), ToPixel(y), dx, dy};
    return {};
}

std::optional<Vector2D> SurfaceProbe::NormalAt(const Hit& hit) const
{
    constexpr int Rounds = 10, FewestSteps = 3;
    const float dx = hit.dx, dy = hit.dy;
    // What is in the way may have changed since it was found.
    if (!hit.found || (dx == 0 && dy == 0) || !IsSurfacePixel(hit.x, hit.y))
        return std::nullopt;

    Walker left{hit.x, hit.y, HalfPlaneMask(-dy, dx)}, right{hit.x, hit.y, HalfPlaneMask(dy, -dx)};
    int steps = 0;
    for (int round = 0; round < Rounds; round++)
        for (Walker* walker : {&left, &right}) {
            walker->active = walker->active && StepAlongSurface(*walker);
            steps += walker->active;
        }

    const auto chordX = float(right.x - left.x), chordY = float(right.y - left.y);
    if (steps < FewestSteps || (chordX == 0 && chordY == 0))
        return std::nullopt;
    const double scale = 1 / std::hypot(double(chordX), double(chordY));
    // Points back to where the particle came from. For one moving right into a thick upright wall,
    // the walkers end 10 pixels below and 10 above, the chord is (0, -20) and the normal (-1, 0).
    return Vector2D{float(chordY * scale), float(-chordX * scale)};
}

bool SurfaceProbe::StepAlongSurface(Walker& walker) const
{
    // A walker stops at the field's outermost pixels, so that no step leads out of it.
    if (walker.x < 1 || walker.x > XRES - 2 || walker.y < 1 || walker.y > YRES - 2)
        return false;
    const bool started = walker.last >= 0;
    const unsigned allowed = started ? walker.allowed & gentleTurns[walker.last] : walker.allowed;
    for (int turn = 0; turn < Directions; turn++) {
        // Straight on comes first, then the clockwise turn; the modulo brings the anticlockwise
        // one round last.
        const int direction = ((started ? walker.last : 0) + turn) % Directions;
        if (allowed >> direction & 1 && IsSurfacePixel(walker.x + dirX[direction], walker.y + dirY[direction])) {
            walker.x += dirX[direction];
            walker.y += dirY[direction];
            walker.last = direction;
            return true;
        }
    }
    return false;
}

bool SurfaceProbe::IsSurfacePixel(int x, int y) const
{
    return IsSolidFor(x, y) && HasOpenSide(x, y);
}

bool SurfaceProbe::HasOpenSide(int x, int y) const
{
    return !IsSolidFor(x, y - 1) || !IsSolidFor(x, y + 1) || !IsSolidFor(x - 1, y) || !IsSolidFor(x + 1, y);
}

bool SurfaceProbe::IsSolidFor(int x, int y) const
{
    return mover == GLASS_TEST ? sim.MatterAt(x, y).Type() == QX_GLAS : sim.MoveKind(mover, x, y) == Move::Blocked;
}

// Questions and favours that several elements ask of the field.

#include "simulation/Simulation.h"
#include "simulation/SpanFlood.h"

#include <cmath>

Vector2D Simulation::GravityAt(int x, int y, float particleGravity, float newtonianFactor) const
{
    Vector2D pull{gravityFieldX[y / CELL][x / CELL] * newtonianFactor,
                  gravityFieldY[y / CELL][x / CELL] * newtonianFactor};
    if (gravityMode == GRAVITY_RADIAL) {
        const auto dx = float(x - XRES / 2), dy = float(y - YRES / 2);
        // Dividing by the distance makes the pull equally strong everywhere: 30 right of and 40
        // below the centre, the distance is 50 and the pull is 0.6 left and 0.8 up, times
        // particleGravity. At the centre itself there is no direction, and the test avoids
        // dividing by zero.
        if (const float distance = std::sqrt(dx * dx + dy * dy); distance > 0) {
            pull.x -= particleGravity * dx / distance;
            pull.y -= particleGravity * dy / distance;
        }
    } else if (gravityMode != GRAVITY_OFF) {
        pull.y += particleGravity;
    }
    return pull;
}

int Simulation::TypeAtMidpoint(int i, int j, int type) const
{
    const Particle &a = parts[i], &b = parts[j];
    if (type == QX_INSL)
        return MatterAt((a.PixelX() + b.PixelX()) / 2, (a.PixelY() + b.PixelY()) / 2).Type();
    // Rounds a half up where the branch above rounds it down: between x = 10 and x = 13 this looks
    // at 12, the other at 11.
    return MatterAt(ToInt((a.x + b.x + 1) * 0.5f), ToInt((a.y + b.y + 1) * 0.5f)).Type() == type ? type : QX_NONE;
}

int Simulation::FindClosestParticle(int i, int type, int maxDistance) const
{
    constexpr int FieldDiagonal = 722;
    const auto originX = float(ToInt(parts[i].x)), originY = float(ToInt(parts[i].y));

    // The limit itself is excluded, since a candidate must be strictly nearer: with maxDistance
    // 10, a particle at 9 is found and one at 10 is not. Among equally near particles the lowest
    // slot wins.
    std::int64_t shortest = maxDistance == -1 ? FieldDiagonal : maxDistance;
    int closest = -1;
    for (int k = 0; k <= lastActiveIndex; k++) {
        const Particle& other = parts[k];
        if ((type == -1 ? !other.type : other.type != type) || other.life || k == i)
            continue;
        const auto distance = std::int64_t(ToInt(std::abs(originX - other.x))) + ToInt(std::abs(originY - other.y));
        if (distance < shortest) {
            shortest = distance;
            closest = k;
        }
    }
    return closest;
}

void Simulation::FloodInstSpark(int startX, int startY)
{
    const auto idle = [&](int x, int y) {
        const MapCell cell = MatterAt(x, y);
        return cell.Type() == QX_INST && parts[cell.Index()].life == 0;
    };
    // Counts sparked INST as well, so that a wire keeps its shape for the crossing tests while the
    // flood is turning it into sparks.
    const auto conducts = [&](int x, int y) {
        const MapCell cell = MatterAt(x, y);
        return cell.Type() == QX_INST || (cell.Type() == QX_SPRK && parts[cell.Index()].ctype == QX_INST);
    };
    // It is by becoming a spark that a pixel stops being idle, which is what ends the flood.
    if (!idle(startX, startY) || !elements[QX_SPRK].Enabled)
        return;

    std::vector<std::pair<short, short>> stack = {{short(startX), short(startY)}};
    const auto pushIfIdle = [&](int x, int y) {
        if (idle(x, y))
            stack.emplace_back(x, y);
    };
    // Gives up, leaving the rest unsparked, if the stack ever grows to NPART entries.
    while (!stack.empty() && stack.size() < NPART) {
        const auto [x, y] = stack.back();
        stack.pop_back();

        const Span span = Span::Around(x, y, CELL - 1, XRES - CELL, idle);
        for (int px = span.left; px <= span.right; px++)
            CreatePart(PlaceNormally, px, y, QX_SPRK);

        // Wires one pixel wide cross without touching.
        for (const int direction : {-1, 1}) {
            // The flood stays in rows CELL to YRES - CELL - 1, so from either of these it does not
            // spread further outwards.
            if (direction < 0 ? y <= CELL : y >= YRES - CELL - 1)
                continue;
            // At a crossing the flood jumps over the adjacent row and goes on two rows away, which
            // leaves the crossing wire itself unsparked by this step.
            if (CrossesWire(span, direction, conducts)) {
                pushIfIdle(x, y + 2 * direction);
                continue;
            }
            // The row behind is the one opposite to the direction of spreading. Going up from the
            // lowest allowed row, it would lie in the margin, so the thin-wire test is skipped
            // there.
            const bool hasRowBehind = direction > 0 || y < YRES - CELL - 1;
            for (int px = span.left; px <= span.right; px++)
                if (span.IsEnd(px) || !hasRowBehind || !IsThinWire(px, y - direction, conducts))
                    pushIfIdle(px, y + direction);
        }
    }
}

// Dot 0 sits in the lowest byte: a life of 0x04030201 gives the radii 1, 2, 3 and 4.
Orbits Simulation::UnpackOrbits(int life, int ctype)
{
    Orbits orbits;
    for (int dot = 0; dot < 4; dot++) {
        orbits.radii[dot] = life >> 8 * dot & 0xFF;
        orbits.angles[dot] = ctype >> 8 * dot & 0xFF;
    }
    return orbits;
}

void Simulation::PackOrbits(int& life, int& ctype, const Orbits& orbits)
{
    life = ctype = 0;
    for (int dot = 0; dot < 4; dot++) {
        // The mask keeps each dot within its own byte, so values wrap: 256 is stored as 0, and -1
        // as 255. Unmasked, they would spill into the other dots' bytes.
        life |= (orbits.radii[dot] & 0xFF) << 8 * dot;
        ctype |= (orbits.angles[dot] & 0xFF) << 8 * dot;
    }
}

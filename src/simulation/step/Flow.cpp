// How a liquid that cannot fall finds a lower place.

#include "simulation/SpanFlood.h"
#include "simulation/step/ParticleStep.h"

#include <cmath>

namespace {

/// Whether the four pixels at each of two places are all of the type.
bool AllOfType(const MapCell* some, const MapCell* more, int type)
{
    const auto differences = [type](const MapCell* cells) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)) ^ _mm_set1_epi32(type);
    };
    constexpr int TypeBytes = 0x1111;
    const __m128i same = _mm_cmpeq_epi8(differences(some) | differences(more), _mm_setzero_si128());
    return (_mm_movemask_epi8(same) & TypeBytes) == TypeBytes;
}

} // namespace

/// False when the particle is not heading downwards, in which case it has nowhere to flow.
bool ParticleStep::Flow(int side, bool stagnant)
{
    // In pixels. Deep inside a resting body there is little to find.
    const int reach = stagnant && around.AllAlike() ? 10 : 30;

    const bool plainGravity =
        !sim.gravity.Enabled() && sim.gravityMode != GRAVITY_OFF && sim.gravityMode != GRAVITY_RADIAL;
    if (plainGravity && part.vy > std::abs(part.vx))
        SpreadLevel(side, type == QX_GEL ? ToInt(0.2f * float(part.tmp) + 5) : reach);
    else if (std::abs(gravity.x * part.vx + gravity.y * part.vy) > std::abs(gravity.y * part.vx - gravity.x * part.vy))
        SpreadAcrossGravity(side, reach);
    else
        return false;
    return true;
}

/// Whether a pixel of the field holds more of the same liquid and no wall, so that moving there is not worth a try.
bool ParticleStep::IsOwnBody(int atX, int atY) const
{
    return sim.pmap[atY][atX].Type() == type && !sim.wallMap[unsigned(atY) / CELL][unsigned(atX) / CELL];
}

bool ParticleStep::CanFlowThrough(int atX, int atY) const
{
    const int wall = sim.wallMap[unsigned(atY) / CELL][unsigned(atX) / CELL];
    return sim.pmap[atY][atX].Type() == type && (!wall || wall == WL_STREAMLINE);
}

/// Searches sideways through the liquid's own body for a place in the row below, or in its own row.
void ParticleStep::SpreadLevel(int side, int reach)
{
    if (!InField(clear.pixelX, clear.pixelY) || !InField(target.pixelX, target.pixelY))
        return SettleAtClearPosition();

    // The reach is one pixel longer to the left.
    const int nearest = OwnBodyLength(side, reach) + 1, farthest = reach - (side > 0);
    const Moved moved = nearest > farthest ? Moved::No : SearchLevel(side, nearest, farthest);

    if (moved == Moved::Yes)
        SinkAfterSpreading(reach);
    else if (moved == Moved::No)
        SettleAtClearPosition();
}

/// Most of the way, and mostly all of it, both rows hold nothing but more of the liquid. Returns for how many pixels
/// that is sure. The side is random, so no branch depends on it.
int ParticleStep::OwnBodyLength(int side, int reach) const
{
    const MapCell *lower = sim.pmap[target.pixelY].data(), *upper = sim.pmap[clear.pixelY].data();
    const unsigned char *lowerWalls = sim.wallMap[unsigned(target.pixelY) / CELL].data(),
                        *upperWalls = sim.wallMap[unsigned(clear.pixelY) / CELL].data();

    // Whole cells, from that of the first pixel on, and enough of them wherever in its cell that pixel lies.
    const unsigned firstX = clear.pixelX + side;
    std::size_t cellX = firstX / CELL;
    int length = 0;
    for (; length < reach + CELL - 1 && cellX < XCELLS; length += CELL, cellX += side)
        if (lowerWalls[cellX] | upperWalls[cellX] || !AllOfType(lower + cellX * CELL, upper + cellX * CELL, type))
            break;
    return std::max(length - (CELL - 1), 0);
}

[[gnu::flatten]] ParticleStep::Moved ParticleStep::SearchLevel(int side, int nearest, int farthest)
{
    Moved moved = Moved::No;
    for (int distance = nearest; distance <= farthest; distance++) {
        const int toX = clear.pixelX + side * distance;
        if (!InField(toX, clear.pixelY))
            break;
        if (!IsOwnBody(toX, target.pixelY))
            moved = MoveTo(float(toX), target.y);
        if (moved == Moved::No && target.pixelY != clear.pixelY && !IsOwnBody(toX, clear.pixelY))
            moved = MoveTo(float(toX), clear.y);
        if (moved != Moved::No || !CanFlowThrough(toX, clear.pixelY))
            break;
    }
    return moved;
}

void ParticleStep::SinkAfterSpreading(int reach)
{
    const int atX = part.PixelX(), atY = part.PixelY(), step = part.vy > 0 ? 1 : -1;
    const int first = std::max(atY - reach, 0), end = std::min(atY + reach, YRES);
    for (int toY = atY + step; toY >= first && toY < end; toY += step)
        if ((!IsOwnBody(atX, toY) && MoveTo(atX, atY, Position::At(float(atX), float(toY))) != Moved::No) ||
            !CanFlowThrough(atX, toY))
            break;
}

/// The direction of gravity at a pixel, scaled so that its larger component is 1. False where there is next to none.
bool ParticleStep::DownAt(int atX, int atY, Vector2D& down) const
{
    if (!InField(atX, atY))
        return false;
    down = VectorAdd(FallAt(atX, atY),
                     {sim.gravity.fieldX[atY / CELL][atX / CELL], sim.gravity.fieldY[atY / CELL][atX / CELL]});
    const float larger = std::max(std::abs(down.x), std::abs(down.y));
    if (larger < 0.0001f)
        return false;
    down = {down.x / larger, down.y / larger};
    return true;
}

/// As SpreadLevel, along the curve that lies across the local gravity.
void ParticleStep::SpreadAcrossGravity(int side, int reach)
{
    const auto sign = float(side);
    Position at = clear;
    Moved moved = Moved::No;
    Vector2D down, previous{};
    for (int step = 0; step < reach && DownAt(at.pixelX, at.pixelY, down); step++) {
        // Allowing for how gravity has turned since the last step keeps the walk from drifting outwards.
        const Vector2D ahead = step ? Vector2D{2 * down.x - previous.x, 2 * down.y - previous.y} : down;
        previous = down;
        at = Position::At(at.x + sign * ahead.y, at.y - sign * ahead.x);
        if (!InField(at.pixelX, at.pixelY))
            break;
        if (IsOwnBody(at.pixelX, at.pixelY))
            continue;
        moved = MoveTo(at.x, at.y);
        if (moved != Moved::No || sim.WallAt(at.pixelX, at.pixelY) != WL_STREAMLINE)
            break;
    }

    if (moved == Moved::Yes)
        SinkAlongGravity(at, reach);
    else if (moved == Moved::No)
        SettleAtClearPosition();
}

void ParticleStep::SinkAlongGravity(Position from, int reach)
{
    Position at = from;
    Vector2D down;
    for (int step = 0; step < reach && DownAt(at.pixelX, at.pixelY, down); step++) {
        at = Position::At(at.x + down.x, at.y + down.y);
        if (!InField(at.pixelX, at.pixelY))
            break;
        if (IsOwnBody(at.pixelX, at.pixelY))
            continue;
        if (MoveTo(from.pixelX, from.pixelY, at) != Moved::No || sim.WallAt(at.pixelX, at.pixelY) != WL_STREAMLINE)
            break;
    }
}

/// Water equalisation: floods through the connected liquid for a free surface lower than the particle, and puts the
/// particle there. Visits are noted by flipping FLAG_LEVEL_MARK, so no marks need clearing afterwards.
bool ParticleStep::LevelLiquid()
{
    const int ownX = part.PixelX(), ownY = part.PixelY();
    if (!sim.pmap[y][x] || !InField(ownX, ownY))
        return false;

    const unsigned unvisited = part.flags & FLAG_LEVEL_MARK;
    const auto isLiquid = [&](int atX, int atY) {
        return sim.elements[sim.pmap[atY][atX].Type()].Falldown == FALL_LIQUID && sim.pmap[atY][atX];
    };
    const auto flagsAt = [&](int atX, int atY) -> unsigned& { return sim.parts[sim.pmap[atY][atX].Index()].flags; };

    bool moved = false;
    const auto fill = [&](int startX, int row) -> std::optional<Span> {
        const Span span = Span::Around(startX, row, CELL - 1, XRES - CELL, isLiquid);
        const int above = row - 1;
        for (int atX = span.left; atX <= span.right; atX++) {
            flagsAt(atX, row) = (flagsAt(atX, row) & ~FLAG_LEVEL_MARK) | (unvisited ^ FLAG_LEVEL_MARK);
            if (above > y && !sim.pmap[above][atX] && sim.MoveKindAt(part.type, atX, above) != Move::Blocked) {
                sim.pmap[above][atX] = std::exchange(sim.pmap[ownY][ownX], {});
                part.x = float(atX);
                part.y = float(above);
                moved = true;
                return std::nullopt;
            }
        }
        return span;
    };
    FloodSpans(x, y, fill, [&](const Span& span, int atX, int direction) {
        const int row = span.y + direction;
        const bool inside = direction < 0 ? row >= CELL : row < YRES - CELL;
        return RowIf(inside && isLiquid(atX, row) && (flagsAt(atX, row) & FLAG_LEVEL_MARK) == unvisited, row);
    });
    return moved;
}

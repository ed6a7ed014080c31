// Moving by the velocity, and what solids, gases and powders do when something is in the way.

#include "simulation/step/ParticleStep.h"

#include <cmath>

namespace {

/// A fast particle looks for obstacles at intervals of this many pixels, and so can tunnel through thinner ones.
constexpr int Stride = 2;

} // namespace

void ParticleStep::MoveByVelocity()
{
    if ((part.vx != 0 || part.vy != 0) && !RestInHeap())
        MoveInFull();
}

/// The short way through MoveGranular for what most grains do in most frames: buried among their like, they press
/// straight down on something that will not yield. False, with nothing done, in any other case.
bool ParticleStep::RestInHeap()
{
    const bool buriedGrain = own->Falldown == FALL_POWDER && around.AllAlike() && part.type == type &&
                             !own->Has(TYPE_ENERGY) && type != QX_PHOT && !IsFigure(type);
    if (!buriedGrain || !(std::abs(part.vx) < Stride && std::abs(part.vy) < Stride))
        return false;
    const PixelPoint below{x, y + 1};
    if (PixelOf(part.x + part.vx, part.y + part.vy) != below || part.PixelX() != x || !InField(below.x, below.y) ||
        sim.MoveKindAt(type, below.x, below.y) != Move::Blocked)
        return false;

    sim.rng.Next(); // the side to slide to
    part.flags |= FLAG_STAGNANT;
    Collide();
    return true;
}

[[gnu::flatten]] void ParticleStep::MoveInFull()
{
    FindTarget();
    const bool stagnant = part.flags & FLAG_STAGNANT;
    part.flags &= ~FLAG_STAGNANT;

    bumps = part.type == QX_PHOT || sim.ElementOf(part.type).Has(TYPE_ENERGY);

    if (IsFigure(type))
        MoveFigure();
    else if (own->Has(TYPE_ENERGY))
        MoveEnergy(stagnant);
    else if (own->Falldown == FALL_NONE)
        MoveRigid();
    else
        MoveGranular(stagnant);
}

void ParticleStep::FindTarget()
{
    const float speed = std::max(std::abs(part.vx), std::abs(part.vy));
    if (speed < Stride) {
        target = Position::At(part.x + part.vx, part.y + part.vy);
        clear = {part.x, part.y, x, y};
    } else {
        TraceToTarget(speed);
    }
}

void ParticleStep::TraceToTarget(float speed)
{
    const float dx = Stride * part.vx / speed, dy = Stride * part.vy / speed;
    target = {part.x, part.y, x, y};
    for (float remaining = speed - Stride;; remaining -= Stride) {
        if (remaining <= 0) {
            target = Position::At(part.x + part.vx, part.y + part.vy);
            break;
        }
        target = Position::At(target.x + dx, target.y + dy);
        if (IsObstacle(target.pixelX, target.pixelY))
            break;
        if (sim.WallAt(target.pixelX, target.pixelY) == WL_DETECTOR)
            sim.ElectrifyWalls(target.pixelX / CELL, target.pixelY / CELL);
    }
    clear = Position::At(target.x - dx, target.y - dy);
}

bool ParticleStep::IsObstacle(int atX, int atY) const
{
    if (!InInnerField(atX, atY) || sim.pmap[atY][atX])
        return true;
    const int wall = sim.WallAt(atX, atY);
    return wall && (wall == WL_ABSORB || sim.MoveKindAt(type, atX, atY) == Move::Blocked);
}

/// Nothing stops a figure's body: it is the legs that stand on things.
void ParticleStep::MoveFigure()
{
    part.x += part.vx;
    part.y += part.vy;
    const int toX = part.PixelX(), toY = part.PixelY();
    if (toX == x && toY == y)
        return;
    sim.Unmap(i, x, y);
    if (InInnerField(toX, toY))
        sim.pmap[toY][toX] = {i, type};
    else
        sim.KillPart(i);
}

/// Solids and gases bounce: they try the move mirrored in x, then mirrored in y.
void ParticleStep::MoveRigid()
{
    if (MoveTo(x, y, target) != Moved::No || !Alive())
        return;
    const int toX = std::clamp(target.pixelX, x - Stride, x + Stride);
    const int toY = std::clamp(target.pixelY, y - Stride, y + Stride);
    if (MoveTo(0.25f + float(2 * x - toX), 0.25f + float(toY)) != Moved::No)
        part.vx *= own->Collision;
    else if (MoveTo(0.25f + float(toX), 0.25f + float(2 * y - toY)) != Moved::No)
        part.vy *= own->Collision;
    else
        Collide();
}

/// Powders and liquids try the whole move, then each half of it, then the diagonals; liquids then flow.
void ParticleStep::MoveGranular(bool stagnant)
{
    const bool liquid = own->Falldown == FALL_LIQUID;
    if (sim.waterEqualisation && liquid && sim.rng.Chance(2, 400) && LevelLiquid())
        return;
    if (MoveTo(x, y, target) != Moved::No || !Alive())
        return;

    // Mostly, the vertical half of the move leads to the very pixel that has just refused the particle.
    const bool refusedAlready = ToPixel(clear.x) == target.pixelX && !bumps;
    const bool slid = (target.pixelX != x && MoveTo(target.x, clear.y) != Moved::No) ||
                      (target.pixelY != y && !refusedAlready && MoveTo(clear.x, target.y) != Moved::No);
    if (!slid) {
        const int side = sim.rng.Below(2) * 2 - 1;
        if (!SlideDiagonally(side) && !(liquid && Flow(side, stagnant)))
            SettleAtClearPosition();
    }
    Collide();
}

/// Tries 45 degrees off the velocity: first to the given side, then to the other.
bool ParticleStep::SlideDiagonally(int side)
{
    constexpr float Creep = 0.01f;
    const bool buried = clear.pixelX == x && clear.pixelY == y && around.AllAlike();
    if (buried || !(std::abs(part.vx) > Creep || std::abs(part.vy) > Creep))
        return false;

    const auto sign = float(side);
    float dx = part.vx - part.vy * sign, dy = part.vy + part.vx * sign;
    const float longer = std::max(std::abs(dx), std::abs(dy));
    dx /= longer;
    dy /= longer;
    return MoveTo(clear.x + dx, clear.y + dy) != Moved::No ||
           MoveTo(clear.x + dy * sign, clear.y - dx * sign) != Moved::No;
}

void ParticleStep::SettleAtClearPosition()
{
    if ((clear.pixelX == x && clear.pixelY == y) || MoveTo(clear.x, clear.y) == Moved::No)
        part.flags |= FLAG_STAGNANT;
}

void ParticleStep::Collide()
{
    part.vx *= own->Collision;
    part.vy *= own->Collision;
}

ParticleStep::Moved ParticleStep::MoveTo(int fromX, int fromY, Position to)
{
    if (!Alive())
        return Moved::No;
    if (to.pixelX == fromX && to.pixelY == fromY) {
        part.x = to.x;
        part.y = to.y;
        return Moved::Yes;
    }

    // Anything may leave the field.
    const Move move = InField(to.pixelX, to.pixelY) ? sim.MoveKindAt(part.type, to.pixelX, to.pixelY) : Move::Swap;
    if (move == Move::Blocked && !bumps)
        return Moved::No;
    return ChangePixel(move, fromX, fromY, to);
}

[[gnu::flatten]] ParticleStep::Moved ParticleStep::ChangePixel(Move move, int fromX, int fromY, Position to)
{
    if (InField(to.pixelX, to.pixelY) && !TryMove(move, fromX, fromY, to.pixelX, to.pixelY))
        return Moved::No;

    part.x = to.x;
    part.y = to.y;
    sim.Unmap(i, fromX, fromY);
    if (!InInnerField(to.pixelX, to.pixelY)) {
        sim.KillPart(i);
        return Moved::Out;
    }
    if (Alive())
        (sim.ElementOf(part.type).Has(TYPE_ENERGY) ? sim.photons : sim.pmap)[to.pixelY][to.pixelX] = {i, part.type};
    return Moved::Yes;
}

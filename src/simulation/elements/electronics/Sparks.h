#pragma once

// What the elements that make or notice sparks share. A spark is a conductor whose `type` is SPRK for a few frames
// while its `ctype` remembers what it was.

#include "simulation/ElementTraits.h"
#include "simulation/elements/Reactions.h"

#include <cstdlib>

/// The `life` of a spark in the first frame in which it acts.
constexpr int FreshSparkLife = 3;

/// Whether it is a spark in one of the frames in which it acts.
inline bool IsFreshSpark(const Neighbour& neighbour)
{
    return neighbour.type == QX_SPRK && neighbour->life > 0 && neighbour->life <= FreshSparkLife;
}

/// True in only one frame of each spark, for what must happen once per pulse.
inline bool IsTrigger(const Neighbour& neighbour)
{
    return neighbour.type == QX_SPRK && neighbour->life == FreshSparkLife;
}

/// Whether an insulator lies halfway between the two.
inline bool Insulated(const ParticleRef& one, const ParticleRef& other)
{
    return one.sim->TypeAtMidpoint(one.index, other.index, QX_INSL) == QX_INSL;
}

/// Whether it lies in a corner of the 5 x 5 block.
inline bool InCorner(const Neighbour& neighbour)
{
    return std::abs(neighbour.dx) + std::abs(neighbour.dy) == 4;
}

/// Puts a spark on a particle of type `conductor`, ready or not, and without heating it.
inline void PutSpark(const ParticleRef& part, int conductor, int life = NewSparkLife)
{
    part->ctype = conductor;
    part->life = life;
    part.Become(QX_SPRK);
}

/// How batteries and sensors drive a neighbour: any idle conductor but water, semiconductors and insulated wire.
inline void DriveConductor(Self source, const Neighbour& neighbour)
{
    if (IsIdleConductor(neighbour) && !IsAnyOf(neighbour.type, QX_WATR, QX_SLTW, QX_NTCT, QX_PTCT, QX_INWR) &&
        !Insulated(source, neighbour))
        PutSpark(neighbour, neighbour.type);
}

/// NTCT and PTCT fall back to room temperature by themselves, with or without a spark on them.
inline Step UpdateSemiconductor(Simulation&, Self self)
{
    if (self->temp > 295)
        self->temp -= 2.5f;
    return Step::Continue;
}

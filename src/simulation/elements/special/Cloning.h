#pragma once

// What the cloners and the converter share. `ctype` is the element that they have learned; `tmp` is the variant of
// a learned LIFE, or what a learned LAVA was molten from.

#include "simulation/ElementTraits.h"
#include "simulation/elements/Reactions.h"

/// The air pressure above which the breakable cloners come loose.
constexpr float ClonerBreakingPressure = 4;

/// Cloners and the players' figures are never learned.
constexpr bool IsClonable(int type)
{
    return !IsCloner(type) && !IsAnyOf(type, QX_STKM, QX_STKM2);
}

/// Whether `ctype` and `tmp` name something that can be made.
inline bool HasLearned(const Simulation& sim, const Particle& cloner)
{
    return sim.IsParticleType(cloner.ctype) && (cloner.ctype != QX_LIFE || IsLifeType(cloner.tmp));
}

/// What to ask CreatePart for.
inline int LearnedType(const Particle& cloner)
{
    return cloner.ctype == QX_LIFE ? WithVariant(QX_LIFE, cloner.tmp) : cloner.ctype;
}

/// Draws the frames that a cloner lasts once it has come loose.
inline int BrokenClonerLife(Simulation& sim)
{
    return sim.rng.Between(80, 119);
}

/// A cloner that has come loose is carried by the air.
void DriftLoose(Simulation& sim, Self cloner);

/// The update of CLNE: learns from what touches it, and from then on copies that.
Step UpdateClone(Simulation& sim, Self cloner);

/// What PCLN and PBCN do while they have learned nothing: as CLNE, but ignoring what switches them.
void LearnUnlessWiring(Simulation& sim, Self cloner);

/// What PCLN and PBCN do while they are on: as CLNE, but light and LIFE come out on all sides at once.
void ClonePowered(Simulation& sim, Self cloner);

/*
 * Implements the learning and copying steps that the cloners combine. Learning stores an element
 * in `ctype` and, for LIFE and LAVA, its variant or material in `tmp`; copying reads both back.
 * Plain cloners choose between the two by HasLearned on each update, while the powered path only
 * copies and picks a pattern by element.
 */
#include "simulation/elements/special/Cloning.h"

#include "simulation/elements/Reach.h"
#include "simulation/elements/Reactions.h"

namespace {

void LearnToClone(Particle& cloner, const Neighbour& source)
{
    if (!IsClonable(source.type))
        return;
    cloner.ctype = source.type;
    if (source.type == QX_LIFE || source.type == QX_LAVA)
        cloner.tmp = source->ctype;
}

void CloneAtRandom(Simulation& sim, Self cloner)
{
    // Lightning gets through in one call out of 30 on average; other elements are tried on every
    // call.
    if (cloner->ctype == QX_LIGH && !sim.rng.OneIn(30))
        return;
    Particle* copy = SpawnNearby(sim, cloner, LearnedType(*cloner));
    const int material = cloner->tmp;
    // The copy takes the material only if that element really melts into lava. With QX_TTAN in
    // `tmp` the test passes, as titanium's high transition is QX_LAVA, and the copy is molten
    // titanium too.
    if (copy && cloner->ctype == QX_LAVA && material != QX_NONE && IsElementId(material) &&
        sim.elements[material].HighTemperatureTransition == QX_LAVA)
        copy->ctype = material;
}

void RadiateLight(Simulation& sim, Self cloner)
{
    constexpr int Speed = 3;
    // Speed applies per axis, so a diagonal photon leaves at (3, 3), about 4.2 pixels a frame,
    // against 3 for a straight one.
    for (const auto [dx, dy] : allDirections) {
        const int i = sim.CreatePart(PlaceNormally, cloner.x + dx, cloner.y + dy, QX_PHOT);
        if (i < 0)
            continue;
        Particle& photon = sim.parts[i];
        photon.vx = float(Speed * dx);
        photon.vy = float(Speed * dy);
        // Those in later slots would get a frame ahead of the others.
        if (i > cloner.index)
            photon.flags |= FLAG_SKIPMOVE;
    }
}

void SeedLife(Simulation& sim, Self cloner)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            sim.Spawn(cloner.x + dx, cloner.y + dy, LearnedType(*cloner));
}

} // namespace

void DriftLoose(Simulation& sim, Self cloner)
{
    // A tenth of the local air velocity is added on each call, so a steady wind keeps accelerating
    // the cloner.
    cloner->vx += 0.1f * cloner.In(sim.airVelocityX);
    cloner->vy += 0.1f * cloner.In(sim.airVelocityY);
}

Step UpdateClone(Simulation& sim, Self cloner)
{
    if (HasLearned(sim, *cloner))
        CloneAtRandom(sim, cloner);
    else
        ForEachTouching(cloner, [&](const Neighbour& source) { LearnToClone(*cloner, source); });
    return Step::Continue;
}

void LearnUnlessWiring(Simulation& sim, Self cloner)
{
    // What has been learned stays; later neighbours can't replace it.
    if (HasLearned(sim, *cloner))
        return;
    ForEachTouching(cloner, [&](const Neighbour& source) {
        if (!IsAnyOf(source.type, QX_SPRK, QX_PSCN, QX_NSCN))
            LearnToClone(*cloner, source);
    });
}

void ClonePowered(Simulation& sim, Self cloner)
{
    if (cloner->ctype == QX_PHOT)
        RadiateLight(sim, cloner);
    else if (cloner->ctype == QX_LIFE)
        SeedLife(sim, cloner);
    else if (sim.IsParticleType(cloner->ctype))
        CloneAtRandom(sim, cloner);
}

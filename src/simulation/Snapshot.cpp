/*
 * Copies the content of a field into a Snapshot and back. Both directions run through one list of
 * member pairs, so whatever is saved there is also restored. The particles are handled apart,
 * because just the slots up to the last active one are kept. After copying back, Restore works out
 * again the maps, counts and gravity mask that a snapshot leaves out.
 */
#include "simulation/Snapshot.h"

#include "simulation/Simulation.h"

namespace {

/// Calls copy(the field's, the snapshot's) for everything that is kept as it stands.
template <typename Field, typename Kept, typename Copy>
void ForEachMember(Field& sim, Kept& snapshot, Copy copy)
{
    copy(sim.airPressure, snapshot.airPressure);
    copy(sim.airVelocityX, snapshot.airVelocityX);
    copy(sim.airVelocityY, snapshot.airVelocityY);
    copy(sim.airHeat, snapshot.airHeat);
    copy(sim.air.airBlockMap, snapshot.airBlockMap);
    copy(sim.air.heatBlockMap, snapshot.heatBlockMap);
    copy(sim.portalParticles, snapshot.portalParticles);
    copy(sim.wireless, snapshot.wireless);
    copy(sim.gravityFieldX, snapshot.gravityFieldX);
    copy(sim.gravityFieldY, snapshot.gravityFieldY);
    copy(sim.gravityPotential, snapshot.gravityPotential);
    copy(sim.gravityMass, snapshot.gravityMass);
    copy(sim.wallMap, snapshot.wallMap);
    copy(sim.electricityMap, snapshot.electricityMap);
    copy(sim.fanVelocityX, snapshot.fanVelocityX);
    copy(sim.fanVelocityY, snapshot.fanVelocityY);
    copy(sim.fighters, snapshot.fighters);
    copy(sim.player, snapshot.player);
    copy(sim.player2, snapshot.player2);
    copy(sim.signs, snapshot.signs);
}

} // namespace

std::unique_ptr<Snapshot> Simulation::CreateSnapshot() const
{
    auto snapshot = std::make_unique<Snapshot>();
    ForEachMember(*this, *snapshot, [](const auto& live, auto& kept) { kept = live; });
    // With lastActiveIndex at 6 this keeps 7 slots, and at -1 none. Free slots in between are kept
    // too, so particles return to the same slot numbers.
    snapshot->particles.assign(parts.begin(), parts.begin() + lastActiveIndex + 1);
    return snapshot;
}

void Simulation::Restore(const Snapshot& snapshot)
{
    ForEachMember(*this, snapshot, [](auto& live, const auto& kept) { live = kept; });
    // std::copy returns the position after the last restored slot, and the fill clears everything
    // from there on.
    std::fill(std::copy(snapshot.particles.begin(), snapshot.particles.end(), parts.begin()), parts.end(), Particle{});
    lastActiveIndex = int(snapshot.particles.size()) - 1;

    // The user may draw before the next frame, so nothing that follows from the content may be left stale.
    RebuildMaps();
    Zero(elementCounts);
    for (const Particle& part : snapshot.particles)
        if (IsParticleType(part.type))
            elementCounts[part.type]++;
    fighterCount = std::ranges::count(fighters, true, &FigureState::present);
    gravity.UpdateMask();
}

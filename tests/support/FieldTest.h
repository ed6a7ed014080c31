#pragma once

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

#include <gtest/gtest.h>

/// A test with an empty field of a fixed seed, whose invariants are checked at the end.
class FieldTest : public testing::Test {
protected:
    void TearDown() override;

    /// Makes a particle whatever is there; throws when it cannot.
    Particle& Put(int x, int y, int type);
    /// Draws over the rectangle, both corners included.
    void Fill(int x1, int y1, int x2, int y2, int type);
    /// Switches off gravity and the air, so that things stay where they are put.
    void HoldStill();

    void Run(int frames = 1);
    /// Steps until the condition holds. Returns the frames that took, or -1 when `limit` were not enough.
    template <typename Condition>
    int RunUntil(int limit, Condition condition)
    {
        for (int frames = 0; frames <= limit; frames++, sim.Tick())
            if (condition())
                return frames;
        return -1;
    }
    /// Calls only the particle's update function.
    Step Update(Particle& part);
    /// Repeats that until `watched` has another type. False when even the rarest reaction would have come by then.
    bool UpdateUntilChanged(Particle& part, const Particle& watched);

    int Count(int type) const;
    /// The type of the matter at a pixel, or else of the energy particle.
    int TypeAt(int x, int y) const;
    /// Likewise; throws for an empty pixel.
    Particle& At(int x, int y);
    /// What the particle's graphics function makes of it.
    ParticleLook LookOf(Particle& part);

    const std::unique_ptr<Simulation> owner = std::make_unique<Simulation>();
    Simulation& sim = *owner;
};

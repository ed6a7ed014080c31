#pragma once

#include "support/FieldTest.h"

/// A still field on which to build machines.
class CircuitTest : public FieldTest {
protected:
    CircuitTest() { HoldStill(); }

    /// Lays a conductor with a new spark on it, which acts in the next frame.
    Particle& PutSparked(int x, int y, int conductor)
    {
        Particle& part = Put(x, y, conductor);
        part.life = 4;
        part.ctype = conductor;
        sim.ChangePartType(int(&part - sim.parts.data()), x, y, QX_SPRK);
        return part;
    }

    /// Runs one spark on a conductor from start to end, and takes the conductor away again.
    void Pulse(int x, int y, int conductor)
    {
        PutSparked(x, y, conductor);
        Run(4);
        sim.DeletePartAt(x, y);
    }

    /// The frames until the particle is a spark, or -1.
    int FramesUntilSparked(const Particle& part, int limit = 60)
    {
        return RunUntil(limit, [&] { return part.type == QX_SPRK; });
    }

    static std::array<int, 3> Rgb(const ParticleLook& look) { return {look.colR, look.colG, look.colB}; }
};

/*
 * Gives tests short ways to place particles, step the simulation and look at the result.
 * Everything works on the fixture's own `sim`, and the particle references handed out point into
 * its array. Update bypasses the frame loop and runs one element's function directly, while Run
 * ticks the whole field.
 */
#include "support/FieldTest.h"

#include "common/Text.h"
#include "support/FieldChecks.h"

#include <stdexcept>

void FieldTest::TearDown()
{
    EXPECT_EQ(BrokenInvariant(sim), "");
}

Particle& FieldTest::Put(int x, int y, int type)
{
    const int i = sim.CreatePart(PlaceForced, x, y, type);
    if (i < 0)
        throw std::runtime_error(Format("cannot make type %d at (%d, %d)", type, x, y));
    return sim.parts[i];
}

void FieldTest::Fill(int x1, int y1, int x2, int y2, int type)
{
    sim.CreateBox(x1, y1, x2, y2, type, 0);
}

void FieldTest::HoldStill()
{
    sim.gravityMode = GRAVITY_OFF;
    sim.air.airMode = AIR_OFF;
}

void FieldTest::Run(int frames)
{
    while (frames-- > 0)
        sim.Tick();
}

Step FieldTest::Update(Particle& part)
{
    // The index comes from pointer arithmetic, so `part` must be an element of `sim.parts` and not
    // a copy.
    Self self{{&sim, int(&part - sim.parts.data()), part.PixelX(), part.PixelY()}, 0, 0};
    for (const Neighbour neighbour : self.Surroundings<1>()) {
        // The update function is called without a tick, so the neighbour counts it may read are
        // filled in here.
        self.emptyNeighbours += !neighbour;
        self.otherNeighbours += neighbour.type != part.type;
    }
    return sim.ElementOf(part.type).Update(sim, self);
}

bool FieldTest::UpdateUntilChanged(Particle& part, const Particle& watched)
{
    // Kept by value, because `watched` is a reference that changes under the loop.
    const int type = watched.type;
    for (int tries = 0; tries < 50000 && watched.type == type; tries++)
        Update(part);
    return watched.type != type;
}

int FieldTest::Count(int type) const
{
    int count = 0;
    for (int i = 0; i <= sim.lastActiveIndex; i++)
        count += sim.parts[i].type == type;
    return count;
}

int FieldTest::TypeAt(int x, int y) const
{
    return sim.MatterOrEnergyAt(x, y).Type();
}

Particle& FieldTest::At(int x, int y)
{
    const MapCell cell = sim.MatterOrEnergyAt(x, y);
    if (!cell)
        throw std::runtime_error(Format("nothing at (%d, %d)", x, y));
    return sim.parts[cell.Index()];
}

ParticleLook FieldTest::LookOf(Particle& part)
{
    const Element& element = sim.ElementOf(part.type);
    ParticleLook look = ParticleLook::Flat(element.Colour);
    GraphicsContext context(&sim);
    // An element without a graphics function keeps the flat look of its colour.
    if (element.Graphics)
        element.Graphics(context, part, look);
    return look;
}

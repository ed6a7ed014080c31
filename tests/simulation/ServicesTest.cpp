// What element code, scripts and the status line ask of the field and of the element records.

#include "support/FieldTest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace {

using Services = FieldTest;

// The expected pull is the stored field times a half plus a mode term of a half. At (306, 193)
// that is (2, -4) / 2 = (1, -2), and the vertical mode adds 0.5 to y. Mode 7 matches no named mode
// and has to act like the vertical one.
TEST_F(Services, GravityAtAPixelFollowsTheModeAndAddsTheScaledField)
{
    struct Case {
        int mode, x, y;
        Vector2D expected;
    };
    // The Newtonian field of the centre's cell is (2, -4), taken at a half.
    const Case cases[] = {
        {GRAVITY_VERTICAL, 306, 193, {1, -2 + 0.5f}},
        {GRAVITY_OFF, 306, 193, {1, -2}},
        {GRAVITY_RADIAL, 306, 193, {1, -2 - 0.5f}},
        {GRAVITY_RADIAL, 306, 192, {1, -2}},
        {GRAVITY_RADIAL, 305, 193, {1 + 0.5f * 0.70710677f, -2 - 0.5f * 0.70710677f}},
        {7, 306, 193, {1, -2 + 0.5f}},
    };
    // The maps take the row first and hold one value per cell of 4 pixels: 193 / 4 = 48 and 306 /
    // 4 = 76. Pixels 305 and 192 fall into the same cell, so one entry serves all the cases. The
    // radial mode pulls towards (306, 192): one pixel below it gives -0.5 in y, the centre itself
    // has no direction and adds nothing, and the diagonal neighbour gets 0.5 * 0.7071 on each
    // axis.
    sim.gravityFieldX[48][76] = 2;
    sim.gravityFieldY[48][76] = -4;
    for (const auto& [mode, x, y, expected] : cases) {
        sim.gravityMode = mode;
        const Vector2D pull = sim.GravityAt(x, y, 0.5f, 0.5f);
        EXPECT_FLOAT_EQ(pull.x, expected.x) << mode << " at " << x << ", " << y;
        EXPECT_FLOAT_EQ(pull.y, expected.y) << mode << " at " << x << ", " << y;
    }
}

TEST_F(Services, WhatLiesBetweenTwoParticlesAndWhichIsNearest)
{
    Particle& from = Put(100, 100, QX_DMND);
    Particle& to = Put(103, 100, QX_DMND);
    // The fractions make the two midpoints differ. The pixels round to 100 and 103, whose halved
    // sum is 101, the water, while the positions average 101.9, which rounds to 102, the sand.
    from.x = 100.4f, to.x = 103.4f;
    Put(101, 100, QX_WATR);
    Put(102, 100, QX_SAND);
    const int i = 0, j = 1;
    // An insulator is looked for between the rounded pixels, anything else halfway between the positions.
    EXPECT_EQ(sim.TypeAtMidpoint(i, j, QX_INSL), QX_WATR);
    // The sand lies at the halfway position, so asking for it returns it. Asking for water there
    // finds another type and gets QX_NONE, although water lies one pixel away.
    EXPECT_EQ(sim.TypeAtMidpoint(i, j, QX_SAND), QX_SAND);
    EXPECT_EQ(sim.TypeAtMidpoint(i, j, QX_WATR), QX_NONE);

    // Clearing frees every index, so the diamond put next is particle 0 again, the one from which
    // the searches start.
    sim.ClearSim();
    Put(4, 4, QX_DMND);
    const int right = sim.CreatePart(PlaceForced, 14, 4, QX_WATR), below = sim.CreatePart(PlaceForced, 4, 14, QX_WATR);
    // Both candidates are exactly 10 pixels away, and the lower index wins a tie.
    EXPECT_EQ(sim.FindClosestParticle(0, QX_WATR), std::min(right, below));
    // A limit of 10 does not find what lies exactly 10 away, nor is the starting particle reported
    // as its own neighbour.
    EXPECT_EQ(sim.FindClosestParticle(0, -1, 10), -1);
    EXPECT_EQ(sim.FindClosestParticle(0, QX_SAND), -1);

    // Across the field's diagonal, which is as far as is looked without a limit.
    sim.ClearSim();
    Put(4, 4, QX_DMND);
    // The offsets of 603 and 119 give a distance of about 614.6, just too far. With y at 122 they
    // are 603 and 118, about 614.4, which is near enough.
    const int far = sim.CreatePart(PlaceForced, 607, 123, QX_WATR);
    EXPECT_EQ(sim.FindClosestParticle(0, QX_WATR), -1);
    // Only the position in the record changes here, not the map, so the search has to go by the
    // particles' own coordinates.
    sim.parts[far].y = 122;
    EXPECT_EQ(sim.FindClosestParticle(0, QX_WATR), far);
}

TEST_F(Services, ASampleShowsTheEnergyParticleFirstAndNothingOutsideTheField)
{
    Put(100, 100, QX_WATR);
    // Water and photon share the pixel, which is what makes the order of the lookup visible.
    const int photon = sim.CreatePart(PlaceForced, 100, 100, QX_PHOT);
    sim.PressureAt(100, 100) = 1.5f;
    const PointSample sample = sim.SampleAt(100, 100);
    EXPECT_EQ(sample.particle.type, QX_PHOT);
    EXPECT_EQ(sample.particleIndex, photon);
    EXPECT_EQ(sample.pressure, 1.5f);
    EXPECT_TRUE(sample.inField);

    // A point outside still echoes its coordinates and reports the particle count, but the
    // particle and pressure stay empty, so no map may be read at -1.
    const PointSample outside = sim.SampleAt(-1, 5);
    EXPECT_FALSE(outside.inField);
    EXPECT_EQ(outside.particle.type, QX_NONE);
    EXPECT_EQ(outside.pressure, 0);
    EXPECT_EQ(outside.particleCount, sim.particleCount);
    EXPECT_EQ(outside.x, -1);
}

TEST_F(Services, PlainGraphicsBlurLiquidsLightGasesAndMakeRadioactivityGlow)
{
    struct Case {
        int properties;
        ParticleLook expected;
    };
    // A gas swaps the flat mode for fire, and radioactivity adds no glow to it. The last three
    // numbers of its row are half the colour: 255 / 2 = 127, 224 / 2 = 112 and 160 / 2 = 80.
    const Case cases[] = {
        {TYPE_SOLID, {PMODE_FLAT, 255, 0xFF, 0xE0, 0xA0}},
        {TYPE_LIQUID, {PMODE_FLAT | PMODE_BLUR, 255, 0xFF, 0xE0, 0xA0}},
        {TYPE_LIQUID | PROP_RADIOACTIVE, {PMODE_FLAT | PMODE_BLUR | PMODE_GLOW, 255, 0xFF, 0xE0, 0xA0}},
        {TYPE_GAS | PROP_RADIOACTIVE, {FIRE_BLEND | DECO_FIRE, 255, 0xFF, 0xE0, 0xA0, 125, 127, 112, 80}},
    };
    // The record in this slot is overwritten for each case, and the particle carries the same
    // number as its type, so that the graphics code finds that record.
    constexpr int Spare = 200;
    for (const auto& [properties, expected] : cases) {
        Element& element = sim.elements[Spare];
        element.Colour = 0xFFE0A0;
        element.Properties = properties;
        Particle part{.type = Spare};
        ParticleLook look = ParticleLook::Flat(element.Colour);
        GraphicsContext context(&sim);
        EXPECT_EQ(Element::BasicGraphics(context, part, look), Looks::PerType);
        EXPECT_EQ(look, expected) << properties;
    }
}

/// The four bytes of a field of the particle, as they are.
template <auto Field>
std::uint32_t BitsOf(const Particle& part)
{
    // The cast compiles only for a field of exactly four bytes, and it keeps a float's bit pattern
    // instead of converting its value.
    return std::bit_cast<std::uint32_t>(part.*Field);
}

TEST_F(Services, ParticlePropertiesReachTheFieldsThatTheyName)
{
    using enum PropertyKind;
    struct Case {
        std::string_view name;
        PropertyKind kind;
        // Reads through the member itself, independently of the offset in the property list that
        // it checks.
        std::uint32_t (*read)(const Particle&);
    };
    const Case cases[] = {
        {"type", ElementId, BitsOf<&Particle::type>},
        {"life", ElementId, BitsOf<&Particle::life>},
        {"ctype", ElementId, BitsOf<&Particle::ctype>},
        {"x", Float, BitsOf<&Particle::x>},
        {"y", Float, BitsOf<&Particle::y>},
        {"vx", Float, BitsOf<&Particle::vx>},
        {"vy", Float, BitsOf<&Particle::vy>},
        {"temp", Float, BitsOf<&Particle::temp>},
        {"flags", Unsigned, BitsOf<&Particle::flags>},
        {"tmp", Int, BitsOf<&Particle::tmp>},
        {"tmp2", Int, BitsOf<&Particle::tmp2>},
        {"dcolour", Unsigned, BitsOf<&Particle::dcolour>},
    };
    const auto properties = Particle::GetPropertyList();
    // Has to stop the test on a mismatch, since the loop indexes the cases by the list's size. The
    // order of the list is checked too, as entry k is compared with case k.
    ASSERT_EQ(properties.size(), std::size(cases));
    for (std::size_t k = 0; k < properties.size(); k++) {
        EXPECT_EQ(properties[k].name, cases[k].name);
        EXPECT_EQ(properties[k].kind, cases[k].kind) << cases[k].name;
        Particle part{};
        // Writes a pattern through the descriptor into a zeroed particle. An offset that is wrong,
        // even by one byte, leaves a zero byte in the field that is read back.
        properties[k].In<std::uint32_t>(part) = 0xA5A5A5A5;
        EXPECT_EQ(cases[k].read(part), 0xA5A5A5A5) << cases[k].name;
    }
}

TEST_F(Services, ANewElementRecordHoldsTheDefaults)
{
    const Element plain;
    EXPECT_EQ(plain.Identifier, "DEFAULT_INVALID");
    EXPECT_EQ(plain.Name, "");
    EXPECT_EQ(plain.Description, "No description");
    EXPECT_EQ(plain.Colour, 0xFF00FFu);
    EXPECT_EQ(std::make_tuple(plain.Advection, plain.AirLoss, plain.Loss, plain.Collision, plain.Gravity),
              std::make_tuple(0.0f, 1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(plain.AirDrag, 0);
    // Negative zero equals zero, so the comparison above cannot tell them apart and the sign bit
    // is checked separately.
    EXPECT_TRUE(std::signbit(plain.AirDrag));
    EXPECT_EQ(std::make_tuple(plain.Diffusion, plain.HotAir, plain.Temperature), std::make_tuple(0.0f, 0.0f, 273.15f));
    EXPECT_EQ(std::make_tuple(plain.Falldown, plain.Flammable, plain.Explosive, plain.Meltable, plain.Hardness),
              std::make_tuple(0, 0, 0, 0, 30));
    EXPECT_EQ(std::make_tuple(plain.MenuVisible, plain.Enabled, plain.Weight, plain.MenuSection, plain.Properties),
              std::make_tuple(0, 0, 50, int(SC_WALL), TYPE_SOLID));
    EXPECT_EQ(plain.HeatConduct, 128);
    EXPECT_EQ(plain.State, ST_SOLID);
    // No update function is the default, whereas drawing falls back on BasicGraphics.
    EXPECT_EQ(plain.Update, nullptr);
    EXPECT_EQ(plain.Graphics, &Element::BasicGraphics);
    EXPECT_EQ(plain.Icon, nullptr);
    EXPECT_EQ(std::make_tuple(plain.HighPressure, plain.LowPressure, plain.HighTemperature, plain.LowTemperature),
              std::make_tuple(257.0f, -257.0f, 10000.0f, -1.0f));
    EXPECT_EQ(std::make_tuple(plain.HighPressureTransition, plain.LowPressureTransition,
                              plain.HighTemperatureTransition, plain.LowTemperatureTransition),
              std::make_tuple(-1, -1, -1, -1));
}

TEST_F(Services, ElementPropertiesAreNamedOnceEachButColourTwice)
{
    const auto properties = Element::GetPropertyList();
    ASSERT_EQ(properties.size(), 32u);
    EXPECT_EQ(properties.front().name, "Name");
    EXPECT_EQ(properties.back().name, "HighTemperatureTransition");
    // Gives an iterator to the entry of that name. It is dereferenced directly, so only names that
    // are in the list may be asked for.
    const auto named = [&](std::string_view name) {
        return std::ranges::find(properties, name, &PropertyDescriptor::name);
    };
    // Equal offsets mean that both spellings reach one field. The count at the end rules out a
    // third entry for it.
    EXPECT_EQ(named("Color")->offset, named("Colour")->offset);
    EXPECT_EQ(named("HeatConduct")->kind, PropertyKind::UnsignedChar);
    EXPECT_EQ(named("State")->kind, PropertyKind::SignedChar);
    EXPECT_EQ(named("LowTemperatureTransition")->kind, PropertyKind::Int);
    EXPECT_EQ(std::ranges::count(properties, named("Colour")->offset, &PropertyDescriptor::offset), 2);
}

} // namespace

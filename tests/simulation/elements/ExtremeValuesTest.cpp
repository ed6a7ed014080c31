// Saves and scripts can put anything into a particle's fields. Under the sanitizers these tests show that no element
// turns such a value into a stray access, a division by zero or an endless loop.

#include "support/FieldChecks.h"
#include "support/FieldTest.h"

#include <climits>
#include <limits>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN(), Infinity = std::numeric_limits<float>::infinity();

struct Extreme {
    const char* name;
    int whole;
    float real;
};

constexpr Extreme extremes[] = {
    {"Lowest", INT_MIN, -Infinity}, {"MinusOne", -1, -1},           {"BeyondTheElements", QX_NUM, 1e30f},
    {"BeyondTheSlots", NPART, NaN}, {"Highest", INT_MAX, Infinity},
};

/// The fields to spoil. One at a time leaves the others to steer an element into the code that uses it.
enum Fields { Life = 1, Ctype = 2, Tmp = 4, Tmp2 = 8, Temperature = 16, Velocity = 32, History = 64, All = 127 };
constexpr int fieldSets[] = {Life, Ctype, Tmp, Tmp2, Tmp | Tmp2, Temperature, Velocity, History, All & ~Life, All};

struct Pixel {
    int x, y;
};
constexpr int Left = CELL, Right = XRES - CELL - 1, Top = CELL, Bottom = YRES - CELL - 1;
constexpr Pixel corners[] = {{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}};

/// What the element is put beside: all that hands particles on, follows links or sets things off.
constexpr int companions[] = {QX_PIPE, QX_PRTI, QX_SPRK, QX_SOAP, QX_PRTO, QX_PPIP, QX_PHOT, QX_WATR};

class ExtremeValuesTest : public FieldTest, public testing::WithParamInterface<Extreme> {
protected:
    void Spoil(Particle& part, int fields) const
    {
        const auto set = [fields](int which, auto& field, auto value) {
            if (fields & which)
                field = value;
        };
        const Extreme& extreme = GetParam();
        set(Life, part.life, extreme.whole);
        set(Ctype, part.ctype, extreme.whole);
        set(Tmp, part.tmp, extreme.whole);
        set(Tmp2, part.tmp2, extreme.whole);
        set(Temperature, part.temp, extreme.real);
        set(Velocity, part.vx, extreme.real);
        set(Velocity, part.vy, extreme.real);
        set(History, part.pressureHistory[0], extreme.real);
        set(History, part.pressureHistory[1], extreme.real);
        // A starved singularity with a negative count rightly fills every slot, which would leave none for the rest.
        if (part.type == QX_SING)
            part.tmp = std::max(part.tmp, -20);
    }

    void PutCompanion(int x, int y, int type, int fields)
    {
        Particle& part = Put(x, y, type == QX_SPRK ? QX_PSCN : type);
        if (type == QX_SPRK)
            Put(x, y, QX_SPRK).life = 3;
        else if (type == QX_PIPE || type == QX_PPIP)
            part.life = 0, part.ctype = 2; // finished, and ready to take things in
        else if (type == QX_SOAP)
            part.ctype = 7, part.life = 10; // a film that claims both links
        if (type != QX_SPRK)
            Spoil(part, fields);
    }

    /// The element and a second particle of it, with as many companions as fit around them. Which companion is where,
    /// and whether they are spoilt too, changes from one group to the next.
    void PutGroup(Pixel at, int type, int fields)
    {
        const int companionFields = groups % 3 ? 0 : fields;
        int next = groups++;
        bool twinned = false;
        for (const Pixel offset : {Pixel{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {2, 1}}) {
            const int x = at.x + offset.x, y = at.y + offset.y;
            if (!InInnerField(x, y))
                continue;
            if (!offset.x && !offset.y)
                PutSpoilt(x, y, type, fields);
            else if (!std::exchange(twinned, true) && next % 2)
                PutSpoilt(x, y, type, fields);
            else
                PutCompanion(x, y, companions[next++ % std::size(companions)], companionFields);
        }
    }

    /// Also where creation would refuse, as for a spark or a second stick figure: a script can set any type.
    void PutSpoilt(int x, int y, int type, int fields)
    {
        int i = sim.CreatePart(PlaceForced, x, y, type);
        if (i < 0)
            i = int(&Put(x, y, QX_METL) - sim.parts.data());
        sim.ChangePartType(i, x, y, type);
        Spoil(sim.parts[i], fields);
    }

    void DrawAll()
    {
        GraphicsContext context(&sim);
        for (int i = 0; i <= sim.lastActiveIndex; i++)
            if (const Element& element = sim.ElementOf(sim.parts[i].type); sim.parts[i].type && element.Graphics) {
                ParticleLook look = ParticleLook::Flat(element.Colour);
                element.Graphics(context, sim.parts[i], look);
            }
    }

    /// Runs the update functions alone, before the particle pass has had a chance to limit any value.
    void UpdateAll()
    {
        for (int i = 0, last = sim.lastActiveIndex; i <= last; i++)
            if (Particle& part = sim.parts[i];
                part.type && sim.ElementOf(part.type).Update && InInnerField(part.PixelX(), part.PixelY()))
                Update(part);
    }

    template <typename Action>
    void ForEachCase(Action action)
    {
        for (int type = 0; type < QX_BUILTIN_COUNT; type++)
            if (sim.IsParticleType(type))
                for (const int fields : fieldSets)
                    action(type, fields);
    }

    int groups = 0;
};

TEST_P(ExtremeValuesTest, AllOverTheField)
{
    constexpr int Spacing = 11, Columns = (XRES - 2 * Spacing) / Spacing;
    for (const bool legacy : {false, true}) {
        sim.ClearSim();
        sim.legacyEnable = legacy;
        sim.ambientHeatEnabled = 1;
        int place = 0;
        ForEachCase([&](int type, int fields) {
            PutGroup({Spacing * (1 + place % Columns), Spacing * (1 + place / Columns)}, type, fields);
            place++;
        });
        for (int frame = 0; frame < 4; frame++) {
            DrawAll();
            Run();
        }
        EXPECT_EQ(BrokenInvariant(sim), "");
    }
}

/// There are only four corners, and a whole frame for each case would take minutes.
TEST_P(ExtremeValuesTest, InTheCorners)
{
    ForEachCase([&](int type, int fields) {
        for (const Pixel corner : corners)
            PutGroup(corner, type, fields);
        for (int frame = 0; frame < 2; frame++) {
            UpdateAll();
            DrawAll();
        }
        if (fields == All && type % 4 == 0)
            Run();
        for (int i = sim.lastActiveIndex; i >= 0; i--)
            sim.KillPart(i);
    });
}

INSTANTIATE_TEST_SUITE_P(Elements, ExtremeValuesTest, testing::ValuesIn(extremes),
                         [](const auto& test) { return test.param.name; });

} // namespace

/*
 * Builds old saves byte by byte and checks how they load. A body is a run of sections without
 * names or sizes: walls, fans, types, velocities, then further fields for the particles found, and
 * finally signs. Which sections exist and how wide their values are depends on the version, on the
 * element and in part on the magic, so one byte too many or too few shifts what follows. The
 * helpers therefore assemble a body to match the version under test, and the tables put versions
 * side by side where the layout or an upgrade changes.
 */
#include "SaveFixtures.h"

namespace {

/// The walls, fans and types of a save of one cell that has a particle at (1, 2), and that particle's velocity.
Bytes OneParticle(std::uint8_t type, std::uint8_t velocityX = 127)
{
    // The cell's 16 types go row by row, so (1, 2) is index 2 * 4 + 1 = 9. A velocity byte of 127
    // means rest.
    Bytes types(16);
    types[2 * 4 + 1] = type;
    return Bytes{0} + types + Bytes{velocityX, 127};
}

// Temperatures of two bytes have the high one first: 1 * 256 + 44 = 300.
const Bytes noDecoration(4), warm{1, 44}; // 300 K

// Fails through at() if the body yields no particle.
Particle ReadOne(std::uint8_t version, const Bytes& body, std::uint8_t flags = 0, std::string_view magic = "ZJw")
{
    return Decoded(SaveFileOf(magic, flags, version, body)).particles.at(0);
}

TEST(SectionFormat, ReadsEverySectionAndNamesTheOneThatIsCutShort)
{
    Bytes types(16);
    types[1] = QX_PBCN;
    types[14] = QX_WATR;
    // The number is the line that the error message names. Velocities are (byte - 127) / 16, so
    // 143 gives 1 and 135 gives 0.5. Life and tmp take two bytes for each particle, high byte
    // first, while the sign's column has its low byte first: 3 + 1 * 256 = 259. The single tmp2
    // and ctype bytes belong to the cloner, since water has neither.
    const std::pair<int, Bytes> sections[] = {
        {1240, {191}},        {1248, {95}},
        {1260, types},        {1295, {143, 111, 127, 135}},
        {1312, {1, 2, 0, 3}}, {1338, {4, 5, 0, 6}},
        {1368, {7}},          {1384, {0x11, 0x55}},
        {1402, {0x22, 0x66}}, {1420, {0x33, 0x77}},
        {1438, {0x44, 0x88}}, {1458, {1, 44, 2, 0}},
        {1500, {QX_SAND}},    {1605, {1, 3, 1, 2, 0, 1, 2}},
        {1616, {'h', 'i'}},
    };
    // The first byte is the wall, a fan by its number in this format, which makes the two fan
    // sections necessary.
    Bytes body{4};
    for (const auto& [line, bytes] : sections) {
        body = body + bytes;
        // The body grows by one section per round and is tried without its last byte, so reading
        // gets just as far as the newest section and must name that one.
        EXPECT_EQ(Refusal(SaveFileOf("ZJw", 0, 60, {body.begin(), body.end() - 1})),
                  Format("1 Not enough data at line %d in \"src/client/GameSave\"", line));
    }

    const GameSave save = Decoded(SaveFileOf("ZJw", 0, 60, body));
    EXPECT_EQ(save.blockMap[0][0], WL_FAN);
    EXPECT_EQ(std::pair(save.fanVelocityX[0][0], save.fanVelocityY[0][0]), std::pair(1.0f, -0.5f));
    EXPECT_EQ(save.signs, std::vector{Sign("hi", 259, 2, 1)});
    ASSERT_EQ(save.particles.size(), 2u);
    const Particle &cloner = save.particles[0], &water = save.particles[1];
    EXPECT_EQ(StateOf(cloner), (std::array<int, 5>{QX_PBCN, 0x102, QX_SAND, 0x405, 7}));
    EXPECT_EQ(StateOf(water), (std::array<int, 5>{QX_WATR, 3, 0, 6, 0}));
    EXPECT_EQ((std::array{cloner.x, cloner.y, cloner.vx, cloner.vy, cloner.temp}),
              (std::array<float, 5>{1, 0, 1, -1, 300}));
    EXPECT_EQ((std::array{water.x, water.y, water.vx, water.vy, water.temp}),
              (std::array<float, 5>{2, 3, 0, 0.5, 512}));
    EXPECT_EQ(std::pair(cloner.dcolour, water.dcolour), std::pair(0x11223344u, 0x55667788u));
}

TEST(SectionFormat, RefusesDamagedFiles)
{
    // One wall byte and 16 empty types are a whole body for this version.
    const Bytes good = SaveFileOf("fuC", 0, 30, Bytes(17));
    const auto with = [&good](std::size_t offset, std::uint8_t value) {
        Bytes file = good;
        file[offset] = value;
        return file;
    };
    // The size at offset 8 is 17, so stating 16 leaves the output buffer a byte short, and bzip2
    // reports -8. Damaging the stream's first byte gives -5, a bad bzip2 signature. A width of 18
    // cells needs more walls than the body has bytes.
    const std::pair<Bytes, const char*> cases[] = {
        {good, "accepted"},
        {with(4, 89), "2 Save from newer version"},
        {with(5, 3), "3 Save too large"},
        {with(5, 5), "3 Save too large"},
        {with(7, 97), "3 Save too large"},
        {with(11, 0xFF), "1 Cannot allocate memory"},
        {with(8, 16), "1 Cannot decompress: -8"},
        {with(12, 'X'), "1 Cannot decompress: -5"},
        {with(6, 18), "1 Save data corrupt (missing data)"},
        {SaveFileOf("fuC", 0, 30, OneParticle(QX_DUST)), "1 Not enough data at line 1323 in \"src/client/GameSave\""},
    };
    for (const auto& [file, refusal] : cases)
        EXPECT_EQ(Refusal(file), refusal);
}

TEST(SectionFormat, TheFlagByteGrowsWithTheVersion)
{
    // From version 44 the byte is read in bits: 0 for legacy heat, 1 for paused, 2 and 3 for
    // gravity, 4 to 6 for air, 7 for Newtonian gravity. In 0xC4, bits 2 and 3 give 1 and bits 4 to
    // 6 give 4. The top bit is set there too, but version 48 ignores it. Version 43 with 3 shows
    // that older files do not use these bits.
    const struct {
        std::uint8_t version, flags;
        std::array<int, 5> settings; // legacy heat, paused, gravity mode, air mode, Newtonian gravity
    } cases[] = {
        {33, 0, {1, 0, 0, 0, 0}},    {34, 0, {0, 0, 0, 0, 0}},    {43, 1, {1, 0, 0, 0, 0}},
        {43, 3, {0, 0, 0, 0, 0}},    {44, 0xBB, {1, 1, 0, 0, 0}}, {45, 0xBA, {0, 1, 0, 0, 0}},
        {46, 0xB8, {0, 0, 2, 3, 0}}, {48, 0xC4, {0, 0, 1, 4, 0}}, {49, 0x80, {0, 0, 0, 0, 1}},
    };
    for (const auto& [version, flags, settings] : cases) {
        const GameSave save(SaveFileOf("ZJw", flags, version, Bytes(17)));
        EXPECT_EQ(
            (std::array<int, 5>{save.legacyEnable, save.paused, save.gravityMode, save.airMode, save.gravityEnable}),
            settings)
            << int(version);
    }
}

TEST(SectionFormat, TemperaturesByVersionAndMagic)
{
    // The extra zero is the one-byte life of these versions. Without a temperature after it, the
    // element's own default applies.
    const Bytes soap = OneParticle(QX_SOAP) + Bytes{0};
    EXPECT_EQ(ReadOne(33, soap).temp, 293.15f);
    EXPECT_EQ(ReadOne(40, soap, 5).temp, 293.15f);
    EXPECT_EQ(ReadOne(33, OneParticle(255) + Bytes{0}).temp, 273.15f) << "no such element";
    EXPECT_EQ(ReadOne(41, soap + Bytes{20}).temp, 280);
    EXPECT_EQ(ReadOne(41, soap + Bytes{20}, 0, "fuC").temp, 280);
    EXPECT_EQ(ReadOne(42, soap + Bytes{20}, 0, "fuC").temp, 780);
    EXPECT_EQ(ReadOne(42, soap + warm).temp, 300);
    EXPECT_EQ(ReadOne(42, OneParticle(QX_PUMP) + Bytes{0} + warm).temp, 300.15f);
}

TEST(SectionFormat, ConvertsEachWallOnce)
{
    // The mapping swaps 1 with 8, 2 with 7 and so on, so applying it twice would undo it.
    const Bytes stored{1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 122, 126, 255, 127, 131};
    const Bytes types(16 * 16);
    const GameSave older = Decoded(SaveFileOf("ZJw", 0, 43, stored + Bytes{191, 127} + types, 16));
    // Two fans have velocities here, stored as 4 and 127, with both horizontal bytes before both
    // vertical ones. The wall stored as 255 loads as a fan as well but has no bytes of its own, so
    // its velocity stays 0.
    const GameSave newer = Decoded(SaveFileOf("ZJw", 0, 44, stored + Bytes{191, 63, 127, 127} + types, 16));
    EXPECT_EQ(Bytes(older.blockMap[0], older.blockMap[1]), (Bytes{8, 7, 6, 5, 4, 3, 2, 1, 9, 15, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(newer.blockMap[0], newer.blockMap[1]), (Bytes{8, 7, 6, 5, 4, 3, 2, 1, 9, 15, 0, 1, 0, 5, 5, 8}));
    EXPECT_EQ((std::array{newer.fanVelocityX[0][3], newer.fanVelocityX[0][13], newer.fanVelocityX[0][14]}),
              (std::array<float, 3>{1, 0, -1}));
}

/// The body for one particle. The vectors hold the byte that the version stores, if any.
Bytes BodyOf(int version, std::uint8_t type, std::uint8_t life, std::uint8_t tmp, const Bytes& tmp2, const Bytes& ctype)
{
    // There is no temperature before version 34, then one byte, and two from version 42 on.
    const Bytes temperature = version < 34 ? Bytes{} : version < 42 ? Bytes{21} : warm;
    // Up to version 43 life has one byte and tmp is not stored, so the argument is ignored. Colour
    // comes with version 49, four bytes for one particle.
    return OneParticle(type) + (version > 43 ? Bytes{0, life, 0, tmp} : Bytes{life}) + tmp2 +
           (version > 48 ? noDecoration : Bytes{}) + temperature + ctype;
}

TEST(SectionFormat, UpgradesParticlesByVersion)
{
    // Several upgrades can be followed by number. Coal of version 43 has its life of 20 multiplied
    // by 4, and tmp is set to 50. QX_PBCN keeps its 9 in tmp up to version 52, from where loading
    // moves it to tmp2; version 53 has a tmp2 byte of its own, so both values stay. The old types
    // 78 and 80 become QX_LIFE with rules 0 and 2 in ctype.
    const struct {
        std::uint8_t version, type, life, tmp;
        Bytes tmp2, ctype;
        std::array<int, 5> loaded; // type, life, ctype, tmp, tmp2
    } cases[] = {
        {43, QX_COAL, 20, 0, {}, {}, {QX_COAL, 80, 0, 50, 0}},
        {44, QX_FUSE, 20, 9, {}, {}, {QX_FUSE, 20, 0, 9, 0}},
        {60, QX_PHOT, 0, 0, {}, {}, {QX_PHOT, 0, 0x3FFFFFFF, 0, 0}},
        {60, QX_BIZRG, 0, 0, {}, {}, {QX_BIZRG, 0, 0x47FFFF, 0, 0}},
        {47, 147, 0, 0, {}, {}, {QX_DMND, 0, 0, 0, 0}},
        {47, 127, 0, 0, {}, {}, {QX_DMND, 0, 0, 0, 0}},
        {47, 127, 1, 0, {}, {}, {127, 1, 0, 0, 0}},
        {48, 147, 0, 0, {}, {}, {147, 0, 0, 0, 0}},
        {43, 78, 0, 0, {}, {}, {QX_LIFE, 0, 0, 1, 0}},
        {50, 80, 0, 0, {}, {}, {QX_LIFE, 0, 2, 1, 0}},
        {50, 146, 0, 0, {}, {}, {QX_LIFE, 0, 23, 0, 0}}, // a rule with more than two states
        {50, 141, 0, 0, {}, {}, {141, 0, 0, 0, 0}},
        {51, 80, 0, 0, {}, {}, {80, 0, 0, 1, 0}},
        {53, QX_LIFE, 0, 0, {}, {4}, {QX_LIFE, 0, 4, 0, 0}},
        {51, QX_BCLN, 0, 0, {}, {134}, {QX_BCLN, 0, QX_LIFE, 12, 0}},
        {52, QX_CLNE, 0, 0, {}, {134}, {QX_CLNE, 0, 134, 0, 0}},
        {51, QX_PBCN, 0, 9, {}, {}, {QX_PBCN, 0, 0, 0, 9}},
        {52, QX_PBCN, 0, 9, {}, {2}, {QX_PBCN, 0, 2, 0, 9}},
        {53, QX_PBCN, 0, 9, {8}, {2}, {QX_PBCN, 0, 2, 9, 8}},
        {76, QX_TRON, 0, 0, {}, {}, {QX_TRON, 0, 0, 0, 0}},
        {77, QX_TRON, 0, 0, {8}, {}, {QX_TRON, 0, 0, 0, 8}},
        {42, QX_PIPE, 0, 0, {}, {}, {QX_PIPE, 0, 0, 0, 0}},
        {43, QX_PIPE, 0, 0, {}, {3}, {QX_PIPE, 0, 3, 0, 0}},
        {59, QX_CONV, 0, 0, {}, {}, {QX_CONV, 0, 0, 0, 0}},
        {60, QX_CONV, 0, 0, {}, {3}, {QX_CONV, 0, 3, 0, 0}},
        {66, QX_LCRY, 0, 5, {}, {}, {QX_LCRY, 0, 0, 0, 0}},
        {66, QX_LCRY, 9, 5, {}, {}, {QX_LCRY, 9, 0, 1, 0}},
        {66, QX_LCRY, 12, 5, {}, {}, {QX_LCRY, 10, 0, 3, 10}},
        {67, QX_LCRY, 12, 5, {}, {}, {QX_LCRY, 12, 0, 5, 12}},
        {80, QX_FIRW, 0, 10, {}, {}, {QX_EMBR, 0, 0xE900FF, 1, 0}},
        {80, QX_DUST, 9, 2, {}, {}, {QX_EMBR, 9, 0x200, 1, 0}},
        {81, QX_DUST, 9, 2, {}, {}, {QX_DUST, 9, 0, 2, 0}},
        // Where a ctype byte first appears: one too many or too few is refused as a short body or a bad sign.
        {20, QX_CLNE, 0, 0, {}, {5}, {QX_CLNE, 0, 5, 0, 0}},
        {20, QX_SPRK, 0, 0, {}, {}, {QX_SPRK, 0, 0, 0, 0}},
        {21, QX_SPRK, 0, 0, {}, {5}, {QX_SPRK, 0, 5, 0, 0}},
        {33, QX_LAVA, 0, 0, {}, {}, {QX_LAVA, 0, 0, 0, 0}},
        {34, QX_LAVA, 0, 0, {}, {5}, {QX_LAVA, 0, 5, 0, 0}},
        {43, QX_BCLN, 0, 0, {}, {}, {QX_BCLN, 0, 0, 0, 0}},
        {44, QX_BCLN, 0, 0, {}, {5}, {QX_BCLN, 0, 5, 0, 0}},
        {51, QX_LIFE, 0, 0, {}, {4}, {QX_LIFE, 0, 4, 1, 0}},
        {54, QX_WIRE, 0, 0, {}, {}, {QX_WIRE, 0, 0, 0, 0}},
        {55, QX_WIRE, 0, 0, {}, {5}, {QX_WIRE, 0, 5, 0, 0}},
        {58, QX_STOR, 0, 0, {}, {}, {QX_STOR, 0, 0, 0, 0}},
        {59, QX_STOR, 0, 0, {}, {5}, {QX_STOR, 0, 5, 0, 0}},
    };
    for (const auto& [version, type, life, tmp, tmp2, ctype, loaded] : cases)
        EXPECT_EQ(StateOf(ReadOne(version, BodyOf(version, type, life, tmp, tmp2, ctype))), loaded)
            << "version " << int(version) << ", type " << int(type);

    // The old type becomes diamond, and an opaque black colour takes the place of its former look.
    EXPECT_EQ(ReadOne(47, BodyOf(47, 147, 0, 0, {}, {})).dcolour, 0xFF000000);
    // The four zeros are two bytes each of life and tmp.
    const Bytes rest = Bytes(4) + noDecoration + warm;
    // A velocity byte of 128 is just above rest, and up to version 78 that marks sponge as
    // movable.
    EXPECT_EQ(ReadOne(78, OneParticle(QX_SPNG, 128) + rest).flags, FLAG_MOVABLE);
    EXPECT_EQ(ReadOne(78, OneParticle(QX_SPNG) + rest).flags, 0u);
    EXPECT_EQ(ReadOne(79, OneParticle(QX_SPNG, 128) + rest).flags, 0u);
}

TEST(SectionFormat, SignsAreCutButTheirWholeLengthIsSkipped)
{
    // The count of 18 is this sign and the 17 added below, of which 16 load. Its 255 letters are
    // cut to 254.
    Bytes body = Bytes(17) + Bytes{18} + Bytes{1, 0, 2, 0, 0, 255} + Bytes(255, 'a');
    for (int i = 0; i < 17; i++)
        body = body + Bytes{3, 0, 4, 0, 2, 3, 'b', 0, 'c'};
    std::vector expected(16, Sign("b", 3, 4, 2));
    expected[0] = Sign(std::string(254, 'a'), 1, 2, 0);
    EXPECT_EQ(GameSave(SaveFileOf("ZJw", 0, 60, body)).signs, expected);
}

} // namespace

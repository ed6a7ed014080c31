/*
 * Copies particles, walls, fans and signs between a field and saves, and checks what arrives. The
 * fixture keeps the simulation paused, fills a field by hand, and then pastes either a save that
 * went through its encoded form or one straight from memory. After a paste it runs a frame before
 * particles are looked up by position, whereas walls, signs and element counts can be read at
 * once. Links of soap and the numbers of figures refer to slots in the field, so several tests
 * look at how loading renews them.
 */
#include "SaveFixtures.h"
#include "simulation/Soap.h"
#include "support/FieldTest.h"

namespace {

class FieldTransfer : public FieldTest {
protected:
    // Paused, the particles stay where they were put, which the lookups by coordinate rely on.
    void SetUp() override { sim.paused = 1; }

    // The particle must be an element of sim.parts itself; for a copy the pointer difference means
    // nothing.
    int SlotOf(const Particle& part) const { return int(&part - sim.parts.data()); }

    /// Through a file, as a stamp goes.
    void Paste(int x, int y, const GameSave& save)
    {
        GameSave stored(save.Encode());
        EXPECT_EQ(sim.LoadAt(x, y, &stored), 0);
        Run();
    }

    // Copying wood's entry gives the new element working properties, including being enabled.
    void AddElement(int id, const char* identifier)
    {
        sim.elements[id] = sim.elements[QX_WOOD];
        sim.elements[id].Identifier = identifier;
    }

    /// A closed chain along a row.
    void PutBubble(int x, int y, int length)
    {
        for (int i = 0; i < length; i++)
            Put(x + i, y, QX_SOAP).ctype = SOAP_FILM | SOAP_LINKS;
        // This needs a second pass, since a link holds the slot of a particle that must already
        // exist. The modulo closes the ring: with length 4, the particle at offset 3 gets the one
        // at offset 0 as its next.
        for (int i = 0; i < length; i++) {
            Particle &part = At(x + i, y), &next = At(x + (i + 1) % length, y);
            part.tmp = SlotOf(next);
            next.tmp2 = SlotOf(part);
        }
    }

    /// The columns of the previous and the next particle of a chain; 0 for no link.
    std::pair<int, int> LinksAt(int x, int y)
    {
        const Particle& part = At(x, y);
        return {part.ctype & SOAP_PREVIOUS ? sim.parts[part.tmp2].PixelX() : 0,
                part.ctype & SOAP_NEXT ? sim.parts[part.tmp].PixelX() : 0};
    }
};

// Each particle has a cell to itself, so they land CELL pixels apart. The 200 in tmp is a marker
// that shows whether loading overwrote the field.
GameSave StampOf(int type, int count = 1)
{
    GameSave save(count, 1);
    for (int i = 0; i < count; i++)
        save.particles.push_back({.type = type, .life = 100, .x = float(i * CELL), .temp = R_TEMP, .tmp = 200});
    return save;
}

TEST_F(FieldTransfer, SaveLoadSaveIsStableForEveryElement)
{
    // A grid of 20 columns keeps the elements apart: type 45 goes to x = 20 + 5 * 25 = 145 and y =
    // 20 + 2 * 30 = 80. The spark is made from metal further down.
    for (int type = 1; type < QX_BUILTIN_COUNT; type++)
        if (sim.IsParticleType(type) && type != QX_SPRK && type != QX_SPAWN && type != QX_SPAWN2)
            Put(20 + type % 20 * 25, 20 + type / 20 * 30, type);
    Put(40, 330, QX_WOOD).temp = R_TEMP;
    Put(20, 330, QX_METL);
    sim.CreatePart(PlaceNormally, 20, 330, QX_SPRK);
    for (int wall = 1; wall < WallTypeCount; wall++)
        sim.wallMap[90][wall] = std::uint8_t(wall);
    sim.fanVelocityX[90][WL_FAN] = -0.75f;
    sim.signs.emplace_back("{t}", 611, 383, Sign::Centre);
    Run();
    const std::unique_ptr<GameSave> first = sim.Save();
    for (int type = 1; type < QX_BUILTIN_COUNT; type++)
        EXPECT_EQ(Count(type) > 0, sim.IsParticleType(type)) << type;

    // Clearing first makes the result depend on the save alone.
    const auto reloaded = [this](const GameSave& save) {
        sim.ClearSim();
        Paste(0, 0, save);
        return sim.Save();
    };
    // The first trip rounds velocities, and a slow one may round to none.
    const std::unique_ptr<GameSave> second = reloaded(*first), third = reloaded(*second);
    EXPECT_EQ(third->particles.size(), first->particles.size());
    EXPECT_TRUE(third->Encode() == second->Encode());
    EXPECT_EQ(At(40, 330).temp, R_TEMP);
    EXPECT_EQ(third->blockMap, first->blockMap);
    EXPECT_EQ(third->fanVelocityX, first->fanVelocityX);
    EXPECT_EQ(third->signs, first->signs);
}

TEST_F(FieldTransfer, AnAreaWidensItsWallsButNotItsParticles)
{
    Put(13, 10, QX_WOOD).x = 13.25f;
    Put(14, 10, QX_WOOD);
    Put(11, 11, QX_METL);
    sim.elements[QX_METL].Enabled = 0;
    sim.wallMap[3][3] = WL_WALL;
    sim.signs = {{"in", 10, 13, 0}, {"out", 9, 13, 0}, {"", 11, 11, 0}};

    // The corners come in swapped order. Columns and rows 10 to 13 touch cells 2 and 3, so the
    // save starts at pixel 8: wood at 13.25 is stored at 5.25. Wood at column 14 lies in the
    // widened cells but outside the requested area, and is left out.
    const std::unique_ptr<GameSave> save = sim.SaveArea(13, 10, 10, 13);
    EXPECT_EQ(std::pair(save->blockWidth, save->blockHeight), std::pair(2, 2));
    ASSERT_EQ(save->particles.size(), 1u);
    EXPECT_EQ(std::pair(save->particles[0].x, save->particles[0].y), std::pair(5.25f, 2.0f));
    EXPECT_EQ(save->blockMap[1][1], WL_WALL);
    EXPECT_EQ(save->signs, std::vector{Sign("in", 2, 5, 0)});
}

TEST_F(FieldTransfer, PastingReplacesOnlyWhatItCovers)
{
    Put(20, 24, QX_WOOD);
    Put(21, 24, QX_WOOD);
    sim.wallMap[6][6] = sim.wallMap[6][7] = WL_WALL;
    sim.signs.assign(10, Sign("old", 1, 1, 0));

    // The corner (23, 27) snaps down to the cell at (20, 24). Column 21 keeps its wood, because
    // neither QX_NONE nor type 256 counts as something to place, and the wall in cell 7 stays,
    // because the stamp has none there. Of the 19 signs with text, six fit beside the ten old
    // ones.
    GameSave stamp(3, 1);
    stamp.particles = {{.type = QX_METL, .pressureHistory = {3, 4}},
                       {.type = QX_NONE, .x = 1}, // as a transform leaves it
                       {.type = 256, .x = 1},
                       {.type = QX_METL, .x = 2},
                       {.type = QX_METL, .x = 2}};
    stamp.blockMap[0][1] = WL_FAN;
    stamp.signs.assign(20, Sign("new", 1, 2, 0));
    stamp.signs[0].text = "";
    sim.LoadAt(23, 27, &stamp);

    EXPECT_EQ(std::pair(sim.elementCounts[QX_WOOD], sim.elementCounts[QX_METL]), std::pair(1, 3));
    EXPECT_TRUE(sim.stackCheckRequested && sim.ppipChanged && sim.gravWallChanged);
    Run();
    EXPECT_EQ((std::array{TypeAt(20, 24), TypeAt(21, 24), TypeAt(22, 24)}),
              (std::array<int, 3>{QX_METL, QX_WOOD, QX_METL}));
    EXPECT_EQ(At(20, 24).pressureHistory[1], 0);
    EXPECT_EQ(std::pair(sim.wallMap[6][6] + 0, sim.wallMap[6][7] + 0), std::pair(WL_FAN + 0, WL_WALL + 0));
    ASSERT_EQ(sim.signs.size(), 16u);
    EXPECT_EQ(sim.signs[10], Sign("new", 21, 26, 0));
    EXPECT_EQ(sim.Load(nullptr), 1);
}

TEST_F(FieldTransfer, AFullFieldStillTakesReplacementsAndWalls)
{
    GameSave flood(XCELLS, YCELLS);
    // One pixel holds as many particles as there are slots. The first metal can take over the slot
    // of a wood particle it covers; the second lands on an empty pixel and finds no free slot.
    flood.particles.assign(NPART, {.type = QX_WOOD, .x = 20, .y = 20});
    sim.Load(&flood);
    Run();

    GameSave stamp = StampOf(QX_METL, 2);
    stamp.blockMap[0][1] = WL_WALL;
    Paste(20, 20, stamp);
    EXPECT_EQ(std::pair(Count(QX_WOOD), Count(QX_METL)), std::pair(NPART - 1, 1));
    EXPECT_EQ(sim.wallMap[5][6], WL_WALL);
}

TEST_F(FieldTransfer, ClipsToTheField)
{
    EXPECT_EQ(sim.SaveArea(-100, -100, 9999, 9999)->Encode(), sim.Save()->Encode());
    EXPECT_EQ(sim.SaveArea(XRES, 0, INT_MAX, 5)->blockWidth, 0);

    GameSave stamp = StampOf(QX_WOOD, 10);
    std::fill(stamp.blockMap[0], stamp.blockMap[1], WL_STREAMLINE);
    stamp.signs.emplace_back("far", 39, 0, 0);
    // The extreme values check that adding the stamp's own offsets to the position does not wrap
    // round into the field.
    for (int far : {INT_MIN, -400, YRES + XRES, INT_MAX}) {
        sim.LoadAt(far, 20, &stamp);
        sim.LoadAt(20, far, &stamp);
    }
    EXPECT_EQ(sim.Save()->Encode(), GameSave(XCELLS, YCELLS).Encode());

    // Room is left for three of the ten cells. The check of wallMap[6][0] below shows that the
    // rest of the row does not spill into the next one.
    sim.LoadAt(XRES - 3 * CELL, 20, &stamp);
    EXPECT_EQ(sim.Save()->particles.size(), 3u);
    EXPECT_EQ(sim.wallMap[5][XCELLS - 1], WL_STREAMLINE);
    EXPECT_EQ(sim.wallMap[6][0], WL_NONE);
    EXPECT_TRUE(sim.signs.empty());
}

TEST_F(FieldTransfer, ElementsOfScriptsAreFoundByIdentifier)
{
    AddElement(200, "MOD_QX_GLUE");
    AddElement(201, "MOD_QX_FOAM");
    AddElement(202, "MOD_QX_UNUSED");
    Put(20, 20, 200);
    Put(21, 20, 201);
    const std::unique_ptr<GameSave> save = sim.Save();
    EXPECT_EQ(save->palette, (std::vector<PaletteEntry>{{"MOD_QX_GLUE", 200}, {"MOD_QX_FOAM", 201}}));

    sim.ClearSim();
    // The same identifier now has another number, so the particle must change from 200 to 255.
    // Foam is disabled and cannot be placed, yet its particle still clears the wood under it.
    AddElement(255, "MOD_QX_GLUE");
    sim.elements[201].Enabled = 0;
    Put(21, 20, QX_WOOD);
    save->particles.push_back({.type = QX_METL, .x = 22, .y = 20});
    // These entries try to redirect a built-in element and use numbers out of range. They must
    // have no effect, so metal stays metal.
    save->palette.insert(save->palette.end(), {{"MOD_QX_GLUE", QX_METL}, {"MOD_QX_GLUE", 256}, {"MOD_QX_GLUE", -1}});
    Paste(0, 0, *save);
    EXPECT_EQ((std::array{TypeAt(20, 20), TypeAt(21, 20), TypeAt(22, 20)}),
              (std::array<int, 3>{255, QX_NONE, QX_METL}));
}

TEST_F(FieldTransfer, BubblesKeepTheirLinksInOtherSlots)
{
    // Taking slots before the bubble does keeps its slot numbers apart from its indices in the
    // save, so confusing the two would show.
    Fill(100, 100, 110, 100, QX_WOOD);
    PutBubble(20, 20, 4);

    Paste(40, 40, *sim.SaveArea(20, 20, 23, 20));
    EXPECT_EQ(LinksAt(40, 40), std::pair(43, 41));
    EXPECT_EQ(LinksAt(43, 40), std::pair(42, 40));

    // Half a bubble, and straight from memory as the clipboard's.
    sim.LoadAt(60, 60, sim.SaveArea(20, 20, 21, 20).get());
    Run();
    EXPECT_EQ(LinksAt(60, 60), std::pair(0, 61));
    EXPECT_EQ(LinksAt(61, 60), std::pair(60, 0));

    // Over itself, and then under something else.
    Paste(20, 20, *sim.SaveArea(20, 20, 23, 20));
    EXPECT_EQ(LinksAt(20, 20), std::pair(23, 21));
    // The wood covers one particle of the ring. Its two neighbours must lose their links to it, as
    // the slot now belongs to something else.
    Paste(20, 20, StampOf(QX_WOOD));
    EXPECT_EQ(LinksAt(21, 20), std::pair(0, 22));
    EXPECT_EQ(LinksAt(23, 20), std::pair(22, 0));
}

TEST_F(FieldTransfer, FiguresComeAliveOnceAndAreReleasedWhenCovered)
{
    Paste(40, 40, StampOf(QX_STKM, 2));
    EXPECT_EQ(Count(QX_STKM), 1);
    EXPECT_TRUE(sim.player.present);
    EXPECT_EQ(sim.player.element, QX_DUST);
    EXPECT_NEAR(sim.player.limbs[FirstFoot].x, 40, 5);

    Paste(40, 40, StampOf(QX_STKM2));
    EXPECT_EQ(std::pair(sim.player.present, sim.player2.present), std::pair(false, true));

    // There are 100 places for fighters, numbered from 0 in tmp. The 101st particle gets none and
    // keeps its marker 200.
    Paste(20, 100, StampOf(QX_FIGH, 120));
    EXPECT_EQ(sim.fighterCount, 100);
    EXPECT_EQ(At(20 + 99 * CELL, 100).tmp, 99);
    EXPECT_EQ(At(20 + 100 * CELL, 100).tmp, 200);
    Paste(20, 100, StampOf(QX_WOOD));
    EXPECT_EQ(sim.fighterCount, 99);
}

} // namespace

/*
 * Drives the simulation's editing calls directly: creating, deleting and replacing particles,
 * drawing lines and boxes, flooding, setting walls, applying tools, and taking and restoring
 * snapshots. Tests set up a small scene, make an edit and then compare counts, types or map cells,
 * mostly without stepping the simulation. Several rely on a fresh field handing out slots in
 * rising order from 0, so the order in which they place particles matters. Pixel coordinates and
 * wall cells of four pixels both appear, and the maps are indexed by row first.
 */
#include "simulation/BrushMask.h"
#include "simulation/Snapshot.h"
#include "simulation/Soap.h"
#include "simulation/tools/SimTool.h"
#include "support/FieldChecks.h"
#include "support/FieldTest.h"

#include <algorithm>
#include <climits>

namespace {

using Editing = FieldTest;

TEST_F(Editing, TheElementTableIsInTheOrderOfItsIds)
{
    // The names are spread over the table, so an entry missing or out of place would shift the ids
    // after it. Case does not matter, and an empty or unknown name gives -1.
    const std::pair<const char*, int> cases[] = {{"watr", QX_WATR}, {"C-4", QX_PLEX},  {"VACU", QX_VACU},
                                                 {"BHOL", QX_NBHL}, {"PSNS", QX_PSNS}, {"BRAN", -1},
                                                 {"", -1}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(sim.ElementIdByName(name), id) << name;
    EXPECT_FALSE(sim.elements[QX_BUILTIN_COUNT].Enabled);
}

TEST_F(Editing, ASolidEdgeIsTheOuterRingOfCells)
{
    // Counts the walls and, separately, the cells that differ from a plain one-cell border, so a
    // right total in the wrong places still fails.
    const auto countWalls = [&] {
        int walls = 0, misplaced = 0;
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++) {
                const bool border = x == 0 || y == 0 || x == XCELLS - 1 || y == YCELLS - 1;
                walls += sim.wallMap[y][x] == WL_WALL;
                misplaced += sim.wallMap[y][x] != (border ? WL_WALL : WL_NONE);
            }
        return std::pair{walls, misplaced};
    };
    sim.edgeMode = EDGE_SOLID;
    sim.ClearSim();
    // The grid is 153 by 96 cells. The two full rows already contain the corners, which leaves 94
    // cells for each side column.
    EXPECT_EQ(countWalls(), std::pair(153 + 153 + 2 * 94, 0));

    sim.edgeMode = 7; // not a mode: taken as void
    sim.ClearSim();
    EXPECT_EQ(sim.edgeMode, EDGE_VOID);
    EXPECT_EQ(countWalls().first, 0);
}

TEST_F(Editing, ADamagedFreeListNeverHandsOutALiveSlot)
{
    // The ten particles take slots 0 to 9 from left to right, so slots 2 and 3 are the ones at x =
    // 102 and 103.
    Fill(100, 100, 109, 100, QX_DMND);
    for (const int scribble : {7, -1, -9, NPART, 3}) {
        sim.KillPart(2);
        sim.KillPart(3);
        // A free slot keeps the link to the next free one in life. The values point it at a live
        // slot, at nothing, outside the array on either side, and back at itself. Following such a
        // link blindly would overwrite a diamond and leave fewer than ten.
        sim.parts[3].life = scribble;
        Put(102, 100, QX_DMND);
        Put(103, 100, QX_DMND);
        ASSERT_EQ(Count(QX_DMND), 10) << scribble;
    }

    sim.KillPart(5);
    // Slot 5 is filled by number while it is still first on the free list. The next ordinary
    // creation must pass over it, or the wood would be replaced.
    sim.CreatePart(5, 105, 100, QX_WOOD);
    Put(120, 100, QX_DMND);
    EXPECT_EQ(Count(QX_WOOD), 1);
}

TEST_F(Editing, CreationFailsWhenAllSlotsAreInUse)
{
    // One particle on each pixel uses up the slots, so even a forced placement has nowhere to go
    // until one is freed.
    Fill(0, 0, XRES - 1, YRES - 1, QX_DMND);
    EXPECT_EQ(sim.CreatePart(PlaceForced, 5, 5, QX_DUST), -1);
    sim.KillPart(77);
    EXPECT_EQ(sim.CreatePart(PlaceForced, 5, 5, QX_DUST), 77);
}

TEST_F(Editing, RemovedSoapLetsGoOnlyOfOtherSoap)
{
    const int previous = sim.CreatePart(PlaceNormally, 100, 100, QX_SOAP);
    const int cloner = sim.CreatePart(PlaceNormally, 101, 100, QX_CLNE);
    for (const int next : {cloner, -7, INT_MAX}) {
        // Both ends are reset on each turn, because the deletion below changes them.
        sim.parts[previous].ctype = sim.parts[cloner].ctype = SOAP_LINKS;
        Particle& soap = Put(102, 100, QX_SOAP);
        soap.ctype = SOAP_LINKS;
        soap.tmp = next;
        soap.tmp2 = previous;
        sim.DeletePartAt(102, 100);
        // The soap before the deleted one loses its forward link and keeps the one behind it. The
        // cloner carries the same ctype value but is no soap, so it must stay as it was, and -7
        // and INT_MAX must not be used as slots.
        EXPECT_EQ(sim.parts[previous].ctype, SOAP_PREVIOUS) << next;
        EXPECT_EQ(sim.parts[cloner].ctype, SOAP_LINKS) << next;
    }
}

TEST_F(Editing, ArgumentsOutOfRangeAreRefused)
{
    EXPECT_EQ(sim.CreatePart(PlaceNormally, 100, 100, WithVariant(QX_LIFE, -3)), -1);
    // A match that is neither an element nor a known special value must fill nothing, rather than
    // be used as an index.
    for (const int match : {-2, QX_NUM, INT_MAX})
        sim.FloodParts(100, 100, QX_DUST, match);
    EXPECT_EQ(Count(QX_DUST), 0);
    for (const int x : {-1, XRES, INT_MIN})
        sim.FloodWalls(x, 100, WL_WALL, MatchStart);
    EXPECT_EQ(sim.WallAt(100, 100), WL_NONE);
}

TEST_F(Editing, DrawingOverAParticleTeachesIt)
{
    struct Case {
        int occupant, drawn, ctype;
    };
    // Cloners and detectors take over what is drawn on them, except for the types shown with 0.
    // Metal is the reverse case: the spark drawn on it remembers the metal.
    const Case cases[] = {{QX_CLNE, QX_WATR, QX_WATR}, {QX_CLNE, QX_STKM, 0},       {QX_PCLN, QX_PSCN, 0},
                          {QX_STOR, QX_METL, 0},       {QX_DTEC, QX_METL, QX_METL}, {QX_PSTN, QX_FRME, 0},
                          {QX_METL, QX_SPRK, QX_METL}};
    int x = 100;
    for (const auto& [occupant, drawn, ctype] : cases) {
        const Particle& part = Put(++x, 100, occupant);
        sim.CreatePart(PlaceByDrawing, x, 100, drawn);
        EXPECT_EQ(part.ctype, ctype) << drawn << " over " << occupant;
    }
}

TEST_F(Editing, FiguresAreLimited)
{
    Put(100, 100, QX_STKM);
    EXPECT_EQ(Count(QX_SPAWN), 1);
    EXPECT_EQ(sim.CreatePart(PlaceForced, 110, 100, QX_STKM), -1);

    // A hundred fighters are the limit. Slots 0 and 1 belong to the stickman and its spawn point,
    // so slot 50 below is one of the fighters.
    Fill(100, 200, 199, 200, QX_FIGH);
    EXPECT_EQ(sim.CreatePart(PlaceForced, 100, 210, QX_FIGH), -1);
    // A fighter's tmp is its place in the table of fighters. It is read before the kill, and the
    // next fighter must get that same place back.
    const int fighterSlot = sim.parts[50].tmp;
    sim.KillPart(50);
    EXPECT_EQ(Put(100, 210, QX_FIGH).tmp, fighterSlot);
}

TEST_F(Editing, LinesHaveNoGapsAndAreClipped)
{
    sim.CreateLine(13, 13, 10, 10, QX_DMND, BrushMask());
    // The diagonal covers four pixels, and three more join them side to side, (10, 11) among them,
    // so nothing slips through between corners.
    EXPECT_EQ(Count(QX_DMND), 7);
    EXPECT_EQ(TypeAt(10, 11), QX_DMND);

    // The extreme ends would overflow in a plain subtraction and take forever pixel by pixel. What
    // remains after clipping is the width of the field, three rows high because of the brush
    // radius of 1.
    sim.CreateLine(INT_MIN, 50, INT_MAX, 50, QX_WOOD, BrushMask(1, 1));
    EXPECT_EQ(Count(QX_WOOD), 3 * XRES);
    sim.CreateBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, QX_NONE);
    EXPECT_EQ(Count(QX_WOOD), 0);
}

TEST_F(Editing, ReplacingAndDeletingKeepToTheirTarget)
{
    Fill(100, 100, 101, 100, QX_SAND);
    Fill(102, 100, 103, 100, QX_WOOD);
    sim.replaceModeElement = QX_SAND;
    // The box is mostly empty, yet only the two grains of sand turn to water; replacing does not
    // fill gaps.
    sim.CreateBox(90, 90, 110, 110, QX_WATR, REPLACE_MODE);
    EXPECT_EQ(Count(QX_WATR), 2);
    sim.replaceModeElement = QX_WOOD;
    // Deleting ignores the element passed in: the wood goes and no dust appears.
    sim.CreateBox(90, 90, 110, 110, QX_DUST, SPECIFIC_DELETE);
    EXPECT_EQ(Count(QX_WOOD) + Count(QX_DUST), 0);
    EXPECT_EQ(Count(QX_WATR), 2);
}

TEST_F(Editing, FloodsStayInsideAndAlwaysEnd)
{
    // Cells 25 to 34 become wall and 26 to 33 are cleared again, which leaves a room of 8 by 8
    // cells, or 32 by 32 pixels.
    sim.CreateWallBox(100, 100, 139, 139, WL_WALL);
    sim.CreateWallBox(104, 104, 135, 135, WL_NONE);
    EXPECT_EQ(sim.FloodParts(120, 120, QX_DUST, MatchStart), 1);
    EXPECT_EQ(Count(QX_DUST), 32 * 32);

    // The list position has to match tmp; the checks on At(...).tmp would fail if the list were
    // reordered.
    const PropertyDescriptor& tmp = Particle::GetPropertyList()[9];
    Put(136, 120, QX_WOOD);
    sim.FloodProperty(120, 120, tmp, 5);
    EXPECT_EQ(At(104, 135).tmp, 5);
    EXPECT_EQ(At(136, 120).tmp, 0);
    // Only values four bytes wide are written.
    for (const PropertyKind kind : {PropertyKind::Colour, PropertyKind::String, PropertyKind::UnsignedChar}) {
        EXPECT_EQ(sim.FloodProperty(120, 120, {"tmp", kind, tmp.offset}, 9), 0);
        EXPECT_EQ(At(104, 135).tmp, 5);
    }

    // Sparks cannot be drawn on nothing, so this cavity never fills.
    sim.CreateBox(110, 110, 110, 111, QX_NONE);
    EXPECT_EQ(sim.FloodParts(110, 110, QX_SPRK, MatchStart), -1);

    // Streamlines refuse to stand side by side, so the room cannot fill up completely and the
    // flood has to end regardless.
    sim.FloodWalls(120, 120, WL_STREAMLINE, MatchStart);
    // Draws with the marker value itself around the closed ring of wall. It has to reach the
    // opposite corner and stop at the outer edge.
    sim.FloodWalls(100, 100, WL_FLOOD_MARK, WL_WALL);
    EXPECT_EQ(sim.WallAt(139, 139), WL_FLOOD_MARK);
    EXPECT_EQ(sim.WallAt(140, 140), WL_NONE);
}

TEST_F(Editing, AFloodFollowsTheLongestWindingPath)
{
    // Every other column, joined in turn at the bottom and at the top: over 100,000 spans, each inside the last.
    constexpr int Top = CELL, Bottom = YRES - CELL - 1, LastColumn = XRES - CELL - 2;
    // Columns at x = 4, 6, ... 606 are 302 in number and 376 pixels high, or 113,552 spans of one
    // pixel. A flood that recursed for each span could exhaust the call stack.
    for (int x = CELL; x <= LastColumn; x += 2) {
        Fill(x, Top, x, Bottom, QX_DMND);
        Put(x + 1, x % 4 ? Top : Bottom, QX_DMND);
    }
    const PropertyDescriptor& tmp = Particle::GetPropertyList()[9];
    sim.FloodProperty(CELL, Top, tmp, 5);
    // The last column is entered from the bottom, so its top is the far end of the path.
    EXPECT_EQ(At(LastColumn, Top).tmp, 5);
}

TEST_F(Editing, WallsAreSetCellByCell)
{
    // A streamline goes only at the brush's centre, and never next to another one.
    sim.CreateWalls(100, 100, 20, 20, WL_STREAMLINE, nullptr);
    // Cell (26, 26) touches the first streamline at (25, 25) by a corner and is refused. Cell (27,
    // 25) on the next line is two away and is accepted.
    sim.CreateWalls(104, 104, 0, 0, WL_STREAMLINE, nullptr);
    sim.CreateWalls(108, 100, 0, 0, WL_STREAMLINE, nullptr);
    int streamlines = 0;
    for (const auto& row : sim.wallMap)
        streamlines += int(std::count(row.begin(), row.end(), WL_STREAMLINE));
    EXPECT_EQ(streamlines, 2);
    EXPECT_EQ(sim.WallAt(100, 100), WL_STREAMLINE);
    EXPECT_EQ(sim.WallAt(108, 100), WL_STREAMLINE);

    // The radii are in pixels, and a cell is the pixel's position divided by four, truncated toward zero.
    sim.CreateWalls(-3, 200, 7, 4, WL_WALL, nullptr);
    for (int cellX = 0; cellX <= 2; cellX++)
        for (int cellY = 49; cellY <= 51; cellY++)
            EXPECT_EQ(sim.wallMap[cellY][cellX], cellX <= 1 ? WL_WALL : WL_NONE) << cellX << ", " << cellY;

    // A new fan must start still, without the speed left in its cell.
    sim.fanVelocityX[10][10] = sim.fanVelocityY[10][10] = 2;
    sim.CreateWall(40, 40, WL_FAN);
    EXPECT_EQ(sim.fanVelocityX[10][10], 0);
    EXPECT_EQ(sim.fanVelocityY[10][10], 0);

    sim.CreateWall(60, 60, WL_GRAVITY);
    sim.gravWallChanged = false;
    // Taking a gravity wall away has to raise the flag just as placing one would, which is why it
    // is lowered in between.
    sim.CreateWall(60, 60, WL_NONE);
    EXPECT_TRUE(sim.gravWallChanged);

    // Filling empty cells with nothing would change nothing and is reported as 0. The next flood
    // starts on the wall block drawn above and clears it.
    EXPECT_EQ(sim.FloodWalls(300, 300, WL_NONE, MatchStart), 0);
    EXPECT_EQ(sim.FloodWalls(0, 200, WL_NONE, MatchStart), 1);
    EXPECT_EQ(sim.wallMap[51][1], WL_NONE);
}

TEST_F(Editing, ThinWiresCrossWithoutTouching)
{
    sim.CreateWallBox(100, 80, 100, 120, WL_CONDUCTOR);
    sim.CreateWallBox(80, 100, 120, 100, WL_CONDUCTOR);
    // Arguments are column then row, while the map is row then column: the charge enters at the
    // top of the upright wire, reaches its bottom at [30][25] and leaves the left end of the other
    // wire at 0.
    sim.ElectrifyWalls(25, 20);
    EXPECT_EQ(sim.electricityMap[30][25], 16);
    EXPECT_EQ(sim.electricityMap[25][20], 0);

    Fill(200, 80, 200, 120, QX_INST);
    Fill(180, 100, 220, 100, QX_INST);
    sim.CreatePart(PlaceByDrawing, 180, 100, QX_SPRK);
    // The horizontal wire is 41 pixels long including the crossing. The pixel just above the
    // crossing stays unlit.
    EXPECT_EQ(Count(QX_SPRK), 41);
    EXPECT_EQ(TypeAt(200, 99), QX_INST);
}

TEST_F(Editing, ToolsAndDecorationsActByTheirSteps)
{
    const Particle& pump = Put(100, 100, QX_PUMP);
    const Particle& wood = Put(101, 100, QX_WOOD);
    const float pumpBefore = pump.temp;
    // Two particles in the same box show that the pump warms by 0.1 where the wood warms by 2.
    sim.ToolBox(100, 100, 103, 103, TOOL_HEAT, 1);
    sim.ToolBox(100, 100, 103, 103, TOOL_VAC, 1);
    EXPECT_FLOAT_EQ(pump.temp, pumpBefore + 0.1f);
    EXPECT_FLOAT_EQ(wood.temp, R_TEMP + 2);
    // The box covers the 16 pixels of one air cell, and their effects add up: 16 * -0.05 = -0.8.
    EXPECT_NEAR(sim.PressureAt(100, 100), -0.8, 1e-5);

    // Full red adds 3 to the red byte per stroke, and the strokes accumulate.
    for (const unsigned expected : {0x030000, 0x060000}) {
        sim.DecoPoint(101, 100, {255, 0, 0, 255, DECO_ADD});
        EXPECT_EQ(wood.dcolour, expected);
    }
    sim.DecoPoint(101, 100, {10, 20, 30, 200, DECO_DRAW});
    const Particle& bare = Put(103, 101, QX_WOOD);
    sim.DecoPoint(103, 101, {0, 0, 0, 0, DECO_SMUDGE});
    // The smudge brings over the 10, 20, 30 (0A141E) of the coloured wood two pixels left and one
    // up, with an alpha of 197 (C5).
    EXPECT_EQ(bare.dcolour, 0xC50A141Eu);
}

TEST_F(Editing, SignsShowValuesAndCaptions)
{
    Put(100, 100, QX_WOOD);
    sim.PressureAt(100, 100) = 1.5f;
    // A value is shown only when the braces span the whole text, so a leading space leaves it
    // literal. A caption ends at the first closing brace, and an id with a letter in it is no
    // link.
    const std::pair<const char*, const char*> cases[] = {{"{p}", "Pressure: 1.50"}, {"{t}", "Temp: 22.00"},
                                                         {" {p}", " {p}"},          {"{c:123|abc}", "abc"},
                                                         {"{|:|a}b}", "a"},         {"{c:12a|abc}", "{c:12a|abc}"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Sign(text, 100, 100, Sign::Left).GetDisplayText(sim), shown);
}

TEST_F(Editing, ARestoredFieldGoesOnAsItDid)
{
    sim.CreateWallBox(80, 140, 160, 140, WL_WALL);
    Fill(100, 100, 120, 120, QX_OIL);
    Fill(100, 121, 120, 123, QX_LAVA);
    Fill(300, 100, 302, 100, QX_LIFE);
    Put(400, 100, QX_FIGH);
    sim.CreateWall(40, 40, WL_GRAVITY);
    Run(5);

    // The random generator is copied beside the snapshot and put back by hand. With different
    // random numbers the second ten frames would drift from the first and the hashes could not
    // match.
    const auto snapshot = sim.CreateSnapshot();
    const Random rng = sim.rng;
    Run(10);
    const auto expected = StateHash(sim);

    sim.ClearSim();
    sim.Restore(*snapshot);
    sim.rng = rng;
    // Counters and masks derived from the particles and walls have to be right straight after the
    // restore, before a frame has run.
    EXPECT_EQ(sim.fighterCount, 1);
    EXPECT_EQ(sim.gravity.mask[10][10], 0);
    Run(10);
    EXPECT_EQ(StateHash(sim), expected);

    // Drawing straight after an undo must not take the restored particles' slots.
    sim.ClearSim();
    sim.Restore(*snapshot);
    // Counted before drawing, so that any lava slot taken by the 41 by 41 block of wood shows up
    // as a loss.
    const int lava = Count(QX_LAVA);
    Fill(200, 200, 240, 240, QX_WOOD);
    EXPECT_EQ(Count(QX_LAVA), lava);
}

} // namespace

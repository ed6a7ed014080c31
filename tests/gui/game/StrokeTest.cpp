/*
 * Plays key, mouse and wheel events into the game screen and judges each stroke by what it leaves
 * behind, mostly as a count of particles. The simulation is paused and the brush covers one pixel,
 * so an expected count can be worked out from the coordinates of the stroke. Counts add up within
 * a test unless the simulation is cleared. The order of key, button and frame events is what many
 * of these tests are about, so moving one event changes what is tested. Both aliases name the same
 * fixture and serve to group the tests.
 */
#include "ScreenTest.h"
#include "gui/game/view/Snapping.h"

using Stroke = ScreenTest;
using Zoom = ScreenTest;

TEST_F(Stroke, ModifiersChooseLineRectangleAndFill)
{
    game.Hold(Shift);
    game.Move({10, 10});
    game.MouseDown();
    game.Move({30, 90});
    game.Frame();
    EXPECT_EQ(game.Count(QX_METL), 0) << "a line is drawn only when the button goes up";
    game.Release();
    // The line ends where the button goes up: x = 10 to 50 gives 41 pixels, and the earlier stop
    // at (30, 90) leaves nothing.
    game.Move({50, 10});
    game.MouseUp();
    EXPECT_EQ(game.Count(QX_METL), 41) << "letting go of Shift first does not change the stroke";

    game.Drag({10, 20}, {19, 20});
    EXPECT_EQ(game.Count(QX_METL), 51) << "but the next one is freehand";

    // The left drag fills 20 x 10 pixels and the right drag clears 18 x 8 of them, leaving a frame
    // one pixel thick: 51 + 200 - 144 = 107. The water below has to stop at that frame, so it
    // takes exactly the cleared 144 pixels.
    DragWith(Ctrl, {100, 100}, {119, 109});
    game.Hold(Ctrl);
    game.Drag({101, 101}, {118, 108}, RightButton);
    game.Release();
    EXPECT_EQ(game.Count(QX_METL), 51 + 20 * 10 - 18 * 8);

    game.Choose("DEFAULT_QX_WATR");
    DragWith(Ctrl | Shift, {110, 105}, {111, 105});
    EXPECT_EQ(game.Count(QX_WATR), 18 * 8);
}

TEST_F(Stroke, LettingGoOfOneOfTwoModifiersChangesTheStrokeAtOnce)
{
    // The fill that both keys chose never runs: no frame passes while the button is down.
    const auto strokeLettingGoOf = [&](int modifier, ui::Point from, ui::Point to) {
        game.Move(from);
        game.Hold(Ctrl | Shift);
        game.MouseDown();
        // Only one key goes up here, and the one still held decides: Shift leaves a line, Ctrl a
        // rectangle.
        game.Release(modifier);
        game.Move(to);
        game.MouseUp();
        game.Release();
    };
    strokeLettingGoOf(Ctrl, {100, 100}, {120, 100});
    EXPECT_EQ(game.Count(QX_METL), 21) << "a line from where the modifiers went down";
    strokeLettingGoOf(Shift, {100, 200}, {109, 204});
    EXPECT_EQ(game.Count(QX_METL), 21 + 10 * 5) << "a rectangle";
}

TEST_F(Stroke, TheZoomKeyCutsAShapeButNotALine)
{
    const auto shapeWithZoom = [&](int modifier, ui::Point from, ui::Point to) {
        game.Move(from);
        game.Hold(modifier);
        game.MouseDown();
        game.Release(); // Ctrl held would make the zoom key undo
        game.Move(to);
        game.KeyDown('z');
        game.KeyUp('z');
        game.MouseUp();
        game.Frame();
    };
    // The rectangle is dropped altogether, while the line below comes out whole, x = 10 to 30.
    shapeWithZoom(Ctrl, {10, 10}, {30, 30});
    EXPECT_EQ(game.Count(QX_METL), 0);
    shapeWithZoom(Shift, {10, 50}, {30, 50});
    EXPECT_EQ(game.Count(QX_METL), 21);
    EXPECT_FALSE(game.model.GetZoomEnabled());

    game.Drag({10, 70}, {12, 70});
    EXPECT_EQ(game.Count(QX_METL), 21 + 3) << "and the next stroke is freehand";
}

TEST_F(Stroke, AltSnapsShapesAndSamplesOnItsOwn)
{
    // Snapping turns the drag but keeps its length. The offset (40, 9) is 41 long, so the line
    // ends 41 to the right; (-30, -40) is 50 long and lands on the diagonal at about 35 each way.
    // The rectangle's corner goes to a diagonal too: 41 / √2 is about 29.
    EXPECT_EQ(SnapLineEnd({100, 100}, {140, 109}), ui::Point(141, 100));
    EXPECT_EQ(SnapLineEnd({100, 100}, {70, 60}), ui::Point(65, 65));
    EXPECT_EQ(SnapRectCorner({100, 100}, {140, 91}), ui::Point(129, 71));

    DragWith(Shift | Alt, {100, 100}, {140, 109});
    EXPECT_EQ(game.Count(QX_METL), 42);
    EXPECT_EQ(game.TypeAt(141, 100), QX_METL);

    game.Choose("DEFAULT_QX_WATR");
    DragWith(Alt, {120, 100}, {120, 100});
    EXPECT_EQ(game.model.GetActiveTool(LeftTool)->GetName(), "METL");
}

TEST_F(Stroke, ModifiersScaleTheStrength)
{
    const auto strength = [&] { return game.model.GetToolStrength(); };
    game.Hold(Shift);
    EXPECT_EQ(strength(), 1) << "before a stroke Shift chooses the line";
    game.Release();

    // The stroke has to begin with no key held, so that the keys pressed during it scale the
    // strength. With both down, Shift's 10 wins over Ctrl's 0.1. The stroke also leaves the metal
    // that is heated further down.
    game.Move({50, 50});
    game.MouseDown();
    game.Hold(Ctrl);
    EXPECT_EQ(strength(), 0.1f);
    game.Hold(Shift);
    EXPECT_EQ(strength(), 10);
    game.Release(Shift);
    EXPECT_EQ(strength(), 0.1f);
    game.Release();
    EXPECT_EQ(strength(), 1);
    game.MouseUp();
    game.Frame();

    game.Choose("DEFAULT_TOOL_HEAT");
    // A reference, not a copy, so that the second reading in the lambda sees the heat just added.
    const Particle& metal = sim.parts[sim.MatterAt(50, 50).Index()];
    const auto heatOfClick = [&](int modifiers) {
        const float before = metal.temp;
        DragWith(modifiers, {50, 50}, {50, 50});
        return metal.temp - before;
    };
    const float plain = heatOfClick(0);
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(heatOfClick(Ctrl | Shift), 10 * plain, 0.01) << "the simulation's tools paint where others fill";
}

TEST_F(Stroke, AClickBetweenTwoFramesStillFills)
{
    DragWith(Ctrl, {100, 100}, {119, 109});
    // Both buttons' events arrive with no frame between them, yet the right button's fill has to
    // clear the whole connected rectangle.
    game.Hold(Ctrl | Shift);
    game.Move({105, 105});
    game.MouseDown(RightButton);
    game.MouseUp(RightButton);
    EXPECT_EQ(game.Count(QX_METL), 0);
}

TEST_F(Stroke, NothingIsPaintedOnceTheButtonIsUp)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a selection", [&] { game.Key('s'); }},
        {"pinning the zoom", [&] { game.controller.SetZoomEnabled(true); }},
        {"another window", [&] { game.Key('e'), game.Key(ui::key::Escape); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        game.controller.ClearSim();
        game.Move({50, 300});
        game.MouseDown();
        // This frame paints the single pixel that is expected. A stroke that outlived the
        // interruption would add more on the way to x = 80.
        game.Frame();
        interrupt();
        game.MouseUp();
        game.Move({80, 300});
        game.Frame(2);
        EXPECT_EQ(game.Count(QX_METL), 1) << name;
    }
    EXPECT_FALSE(game.model.GetStamp()) << "a selection without a first corner is cancelled";
}

TEST_F(Stroke, ModifiersDoNotStickWhenAnotherWindowGetsTheirRelease)
{
    game.Hold(Alt | Ctrl);
    game.controller.OpenElementSearch();
    game.Release();
    game.Key(ui::key::Escape);
    EXPECT_FALSE(game.Get<ui::Button>("[untitled simulation]").enabled);
    // Had Alt stuck, the line would snap to end at (141, 100) and leave (140, 109) empty.
    DragWith(Shift, {100, 100}, {140, 109});
    EXPECT_EQ(game.TypeAt(140, 109), QX_METL);
}

TEST_F(Stroke, OnlyTheWindActsWhileItsLineIsHeld)
{
    const auto holdLine = [&] {
        game.Hold(Shift);
        game.Move({100, 100});
        game.MouseDown();
        game.Move({200, 90});
        game.Frame();
    };
    game.Choose("DEFAULT_UI_WIND");
    holdLine();
    // Air is kept in cells of 4 pixels, so the line's start at (100, 100) lies in cell 25, 25. The
    // drag rises by 10 over 100 pixels, which snapping flattens to a level line.
    EXPECT_GT(sim.airVelocityX[25][25], 0);
    EXPECT_EQ(sim.airVelocityY[25][25], 0) << "a held wind snaps without Alt";
    game.MouseUp();
    game.Release();

    game.Choose("DEFAULT_QX_METL");
    holdLine();
    EXPECT_EQ(game.Count(QX_METL), 0);
}

TEST_F(Stroke, AnEmptyToolSlotIsHarmless)
{
    game.controller.SetActiveTool(LeftTool, nullptr);
    game.controller.SetActiveTool(RightTool, nullptr);
    for (const int modifiers : {0, Shift, Ctrl, Shift | Ctrl})
        DragWith(modifiers, {10, 10}, {50, 50});
    EXPECT_EQ(sim.particleCount, 0);
    EXPECT_EQ(sim.player.element, QX_DUST);
}

TEST_F(Stroke, BrushSizes)
{
    struct Case {
        ui::Point before;
        int key, modifiers;
        ui::Point after;
    };
    // The step depends on the radius: 10 changes by 2 and 3 by 1, while Alt makes both steps 1.
    // Shift limits the change to the width and Ctrl to the height. The last two cases reach the
    // limits, 200 and 0.
    for (const Case& c : {Case{{10, 3}, ']', 0, {12, 4}},
                          {{10, 3}, ']', Alt, {11, 4}},
                          {{10, 3}, '[', Shift, {8, 3}},
                          {{10, 3}, '[', Ctrl, {10, 2}},
                          {{10, 3}, ']', Shift | Ctrl, {10, 3}},
                          {{190, 0}, ']', 0, {200, 1}},
                          {{1, 0}, '[', 0, {0, 0}}}) {
        game.model.GetBrush().SetRadius(c.before);
        game.Hold(c.modifiers);
        game.Key(c.key, c.modifiers);
        game.Release();
        EXPECT_EQ(game.model.GetBrush().GetRadius(), c.after) << char(c.key) << " with " << c.modifiers;
    }
    // Starts from the radius (0, 0) that the last case left.
    game.Wheel({100, 100}, 3);
    EXPECT_EQ(game.model.GetBrush().GetRadius(), ui::Point(3, 3));
}

TEST_F(Zoom, FollowsThePointerUntilAClickPinsIt)
{
    game.Move({300, 10});
    game.KeyDown('z');
    game.Frame();
    // The scope of 32 pixels is centred on the pointer, 300 - 16 = 284, and held inside the field
    // at the top. Its window is 32 x 8 = 256 wide and sits at the far side, 612 - 256 = 356.
    EXPECT_EQ(game.model.GetZoomScopePosition(), ui::Point(284, 0));
    EXPECT_EQ(game.model.GetZoomWindowPosition(), ui::Point(356, 0));
    game.Key(']');
    EXPECT_EQ(game.model.GetZoomScopeSize(), 35);
    EXPECT_EQ(game.model.GetZoomFactor(), 7);
    game.Wheel({306, 100}, -3);
    EXPECT_EQ(game.model.GetZoomWindowPosition(), ui::Point(0, 0));
    EXPECT_EQ(game.model.GetBrush().GetRadius(), ui::Point(0, 0));

    // Pins the scope in the bottom right corner, at (612 - 32, 384 - 32) = (580, 352), without
    // painting.
    game.Drag({600, 370}, {611, 383});
    game.KeyUp('z');
    EXPECT_EQ(game.Count(QX_METL), 0);
    // In the window at factor 8, (17, 8) shows the pixel 2 across and 1 down from the scope's
    // corner.
    game.Click({17, 8});
    EXPECT_EQ(game.TypeAt(580 + 2, 352 + 1), QX_METL);
    EXPECT_EQ(game.controller.ToSimulationPoint({256, 256}), ui::Point(611, 383)) << "the far edge stays in the field";

    game.Key('z');
    EXPECT_FALSE(game.model.GetZoomEnabled());
}

/*
 * Checks where the game screen puts its buttons and texts, and what they show. The tests move,
 * click and type through the game fixture, then look up buttons by their text, read pixels back,
 * or compare the strings that the status functions build. Expected positions are fixed pixel
 * values, so a change of layout or font will show up here. Layout and Status are the same fixture
 * under two names, which just sorts the tests into two suites.
 */
#include "ScreenTest.h"
#include "gui/game/view/DecorationIcon.h"
#include "gui/game/view/StatusText.h"

using Layout = ScreenTest;
using Status = ScreenTest;

TEST_F(Layout, MenusOpenUnderThePointerUnlessAButtonIsHeld)
{
    EXPECT_EQ(game.Get("Walls").position, ui::Point(613, 152));
    EXPECT_EQ(game.Get("Decoration tools").position, ui::Point(613, 376));

    // Begins in the field with the button down, as a stroke would, so passing over Liquids must
    // not open it.
    game.Drag({500, 200}, UiDriver::CentreOf(game.Get("Liquids")));
    EXPECT_EQ(game.model.GetActiveMenu(), SC_POWDERS);
    for (const char* menu : {"Walls", "Liquids", "Decoration tools"}) {
        game.Move(UiDriver::CentreOf(game.Get(menu)));
        game.Frame();
    }
    EXPECT_EQ(game.model.GetActiveMenu(), SC_LIQUID) << "the decoration menu needs a click";

    game.Click("OIL");
    game.Click("WATR", RightButton);
    // With Ctrl and Alt held, a click fills the replace slot and also sets the element that
    // replace mode looks for.
    game.Hold(Ctrl | Alt);
    game.Click("LAVA");
    game.Release();
    EXPECT_EQ(game.model.GetActiveTool(LeftTool)->GetName(), "OIL");
    EXPECT_EQ(game.Get<ToolButton>("WATR").GetSelectionState(), RightTool);
    EXPECT_EQ(game.Get<ToolButton>("LAVA").GetSelectionState(), ReplaceTool);
    EXPECT_EQ(sim.replaceModeElement, QX_LAVA);

    // Gravity zones are shown while this wall is chosen, even in the right slot, and hidden again
    // once another wall takes its place.
    game.Choose("DEFAULT_WL_14", RightTool);
    EXPECT_TRUE(game.renderer.gravityZonesEnabled);
    game.Choose("DEFAULT_WL_8", RightTool);
    EXPECT_FALSE(game.renderer.gravityZonesEnabled);
}

TEST_F(Layout, ALongStripSlidesToShowEitherEnd)
{
    game.controller.SetActiveMenu(SC_LIFE);
    game.Move({612, 100});
    // With the pointer at the right, the first button has its place at 604 - 31 = 573. The far end
    // of the strip is out of view, so BRAN cannot be found.
    EXPECT_EQ(game.Get("GOL").position.x, 573);
    EXPECT_FALSE(game.Find("BRAN"));

    // 24 buttons are 149 pixels too long, of which 597/612 slide in.
    game.Move({0, 100});
    EXPECT_FALSE(game.Find("GOL"));
    // 149 * 597 / 612 is 145 in whole pixels. The last of the 24 buttons therefore lands at 604 -
    // 744 + 145 = 5, just inside the left edge.
    EXPECT_EQ(game.Get("BRAN").position.x, 604 - 24 * 31 + 145);
    game.Click({20, 394});
    EXPECT_EQ(game.model.GetActiveTool(LeftTool)->GetName(), "BRAN");
}

TEST_F(Layout, Decorating)
{
    // A script may put an element among the decoration tools.
    sim.elements[QX_WOOD].MenuSection = SC_DECO;
    // A changed section takes effect only when the menus are rebuilt.
    game.model.BuildMenus();
    const Particle& metal = Put(100, 100, QX_METL);
    game.Key('b');
    EXPECT_TRUE(game.Find("WOOD"));

    // Aims at the fifth place in a row that starts at x = 5 and has a pitch of 31 pixels: 5 + 124
    // + 10 = 139. The colour found there is red.
    game.Click({5 + 31 * 4 + 10, 394});
    game.Click({100, 100});
    EXPECT_EQ(metal.dcolour, 0xFFFF0000);
    // The button's icon follows the chosen colour, here with a red of 0xFE.
    EXPECT_EQ(game.Get("Draw decoration (No blending).").appearance.texture->At(5, 5), 0xFE0000u);
    game.Screenshot("decorating");

    game.Click("Pick Colour");
    game.Click("Done");
    // A middle click on a decoration tool fills the left slot.
    game.Click("Colour blending: Add.", ui::MouseButton::Middle);
    EXPECT_EQ(game.model.GetActiveTool(LeftTool)->GetName(), "ADD");

    // A second B leaves the decoration menu for the earlier one and takes the colour controls away
    // with it.
    game.Key('b');
    EXPECT_EQ(game.model.GetActiveMenu(), SC_POWDERS);
    EXPECT_FALSE(game.Find("Pick Colour"));
    EXPECT_FALSE(game.Find("Decoration Presets."));
}

TEST(DecorationIcon, CrossAndGradient)
{
    const PixelBuffer clear = MakeDecorationIcon(DECO_CLEAR, {0, 0, 0});
    std::string rows;
    // Draws the upper part of the cross as text, 11 columns by 6 rows. The newline is added by the
    // loop's own step, after each row. The arms move in one pixel per row until they meet in a
    // block three pixels wide.
    for (int y = 2; y < 8; y++, rows += '\n')
        for (int x = 8; x < 19; x++)
            rows += clear.At(x, y) == 0x7E7E7E ? '#' : '.';
    EXPECT_EQ(rows, "...........\n.##.....##.\n..##...##..\n...##.##...\n....###....\n....###....\n");
    EXPECT_EQ(MakeDecorationIcon(DECO_SMUDGE, {}).At(0, 7), 0x00FEFEu);
}

TEST_F(Layout, ScreensOpenFromTheBarAndGiveWayAgain)
{
    for (const char* button :
         {"Simulation options", "Renderer options", "[sign in]", "Find & open a simulation", "Search for elements"}) {
        game.Click(button);
        EXPECT_FALSE(game.Top<GameView>()) << button;
        // Compares texts; comparing the two char pointers would compare addresses. The renderer
        // options are closed by a click beside them, the other screens by Escape.
        if (button == std::string("Renderer options"))
            game.Click({300, 10});
        else
            game.Key(ui::key::Escape);
        // Stops the test here, because the later clicks need the game screen on top.
        ASSERT_TRUE(game.Top<GameView>()) << button;
    }
    game.controller.OpenOptions();
    // Changes the setting behind the open options screen, so the button can be right only if
    // closing that screen refreshes it.
    sim.ambientHeatEnabled = 1;
    game.Key(ui::key::Escape);
    EXPECT_TRUE(game.Get<ui::Button>("A").GetToggleState());
}

TEST_F(Status, DescribesTheSample)
{
    struct Case {
        int type, ctype, tmp;
        const char *name, *debugName;
    };
    // The ctype says what lava was, what a cloner makes or which kind of life it is. Values that
    // name nothing, such as 9999 or life kind 24, must give a plain name or empty brackets.
    for (const Case& c : {Case{QX_LAVA, QX_IRON, 0, "Molten IRON", "Molten IRON"},
                          {QX_LAVA, 0, 0, "LAVA", "LAVA ()"},
                          {QX_CLNE, QX_WATR, 0, "CLNE", "CLNE (WATR)"},
                          {QX_CLNE, 9999, 0, "CLNE", "CLNE ()"},
                          {QX_PIPE, 2, 0x300 | QX_LIFE, "PIPE with BRAN", "PIPE with BRAN"},
                          {QX_LIFE, 0, 0, "GOL", "GOL"},
                          {QX_LIFE, 24, 0, "LIFE", "LIFE"}}) {
        PointSample sample{.pressure = -1.5f, .inField = true};
        sample.particle.type = c.type;
        sample.particle.ctype = c.ctype;
        sample.particle.tmp = c.tmp;
        // The temperature is shown in Celsius: 300 - 273.15 = 26.85.
        sample.particle.temp = 300;
        sample.particle.pressureHistory[1] = 23;
        EXPECT_EQ(DescribeSample(game.controller, sample, false),
                  c.name + std::string(", Temp: 26.85, Pressure: -1.50"));
        // The longer form adds Life and Tmp between temperature and pressure. The inner brackets
        // build a std::string first, which the char pointer can then be joined to.
        EXPECT_EQ(DescribeSample(game.controller, sample, true),
                  c.debugName + (", Temp: 26.85, Life: 0, Tmp: " + std::to_string(c.tmp)) + ", Pressure: -1.50");
    }

    sim.CreateWall(40, 40, WL_FAN);
    EXPECT_EQ(DescribeSample(game.controller, sim.SampleAt(40, 40), false), "FAN, Pressure: 0.00");
    EXPECT_EQ(DescribeSample(game.controller, sim.SampleAt(90, 40), false), "Empty, Pressure: 0.00");
    // A point outside the field has no pressure to show, unlike an empty one inside it.
    EXPECT_EQ(DescribeSample(game.controller, sim.SampleAt(700, 40), false), "Empty");

    PointSample pulled{.particle = {.type = QX_DUST}, .particleIndex = 7, .x = 3, .y = 4};
    pulled.potential = pulled.gravityY = 2;
    EXPECT_EQ(DescribePosition(pulled), "#7, X:3 Y:4 GX: 0.00 GY: 2.00");
}

TEST_F(Status, ShowsAPhotonsSpectrum)
{
    // Sets the 30 lowest bits except bit 5, to leave one gap in the spectrum.
    Put(100, 100, QX_PHOT).ctype = 0x3FFFFFFF & ~(1 << 5);
    game.Key(ui::key::F1);
    game.Move({100, 100});
    game.Frame(2);
    // The text ends at x = 622 and the spectrum stands directly to its left. Bit n is drawn n
    // pixels left of the blue end, so the missing bit 5 shows as grey at blueEnd - 5.
    const int blueEnd = 622 - Graphics::TextWidth(DescribeSample(game.controller, sim.SampleAt(100, 100), false));
    for (const auto& [wavelength, colour] : {std::pair<int, Pixel>{0, 0x0000FF},
                                             {5, 0x404040},
                                             {10, 0x00FFFF},
                                             {14, 0x00FF00},
                                             {20, 0xFFF800},
                                             {29, 0xFF0000}})
        EXPECT_EQ(game.graphics.At(blueEnd - wavelength, 11), colour) << wavelength;
}

TEST_F(Status, TipsAndTheLogFadeAway)
{
    // Any pixel that is not black within 40 columns of one text line counts as text, so nothing
    // else may be drawn in that box.
    const auto shows = [&](ui::Point corner) {
        for (int y = 0; y < FontHeight; y++)
            for (int x = 0; x < 40; x++)
                if (game.graphics.At(corner.x + x, corner.y + y))
                    return true;
        return false;
    };
    constexpr ui::Point InfoTip{290, 190}, BarHint{16, 360}, LogLine{20, 350};
    game.Key(ui::key::F1);
    // A fixed time step makes the fading depend on the number of frames alone.
    game.manager.timeStep = 10;

    game.Key('w');
    game.Key('s');
    game.model.Log("A line of the log");
    game.Frame(9);
    EXPECT_TRUE(shows(InfoTip) && shows(LogLine));
    // The tip is gone after 9 + 2 = 11 frames, the log line after another 52, which makes 63.
    game.Frame(2);
    EXPECT_FALSE(shows(InfoTip));
    game.Frame(52);
    EXPECT_FALSE(shows(LogLine));
    EXPECT_TRUE(shows(BarHint)) << "for as long as the selection lasts";
    // The right click ends the selection begun with S, and the hint may then fade.
    game.Click({300, 100}, RightButton);
    game.Frame(12);
    EXPECT_FALSE(shows(BarHint));
}

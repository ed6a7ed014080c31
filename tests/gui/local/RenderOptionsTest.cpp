/*
 * Works the display mode panel on top of a real renderer, checking which boxes are ticked, how the
 * tool tip fades and which presses close the panel. The constructor sets two render modes and
 * shows the panel, so the tests start from the same state. Checked condenses the boxes into one
 * string, which is compared as a whole, so that a box ticked by mistake fails as surely as a
 * missing one.
 */
#include "ScreenTest.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/toolkit/Checkbox.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "support/Scenes.h"

namespace {

class RenderOptions : public ScreenTest<FreshClient> {
protected:
    RenderOptions()
    {
        renderer.SetRenderModes({RENDER_BASC, RENDER_FIRE});
        screen = ui::MakeOwned<RenderController>(renderer);
        screen->Show();
    }

    // Lists the ticked boxes in the order in which the driver finds them, so expected texts have
    // to follow that order and not the order of the clicks.
    std::string Checked() const
    {
        std::string texts;
        for (const ui::Checkbox* box : driver.All<ui::Checkbox>())
            if (box->checked)
                texts += (texts.empty() ? "" : ", ") + box->GetText();
        return texts;
    }

    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    Renderer renderer{&driver.graphics, sim.get()};
    ui::Owned<RenderController> screen;
};

TEST_F(RenderOptions, PresetsLoadByButtonAndByKey)
{
    const struct {
        std::string name, checked;
        int key, modifiers = 0;
    } presets[] = {
        {"Alternative Velocity", "Effects, Point, Alt. Air", '0'},
        {"Velocity", "Effects, Point, Velocity", '1'},
        {"Pressure", "Effects, Point, Pressure", '2', UiDriver::Shift},
        {"Persistent", "Effects, Point, Persistent", '3'},
        {"Fire", "Effects, Fire, Point", '4'},
        {"Blob", "Effects, Fire, Blob", '5'},
        {"Heat", "Point, Air-heat, Heat", '6'},
        {"Fancy", "Effects, Fire, Glow, Blur, Point, Warp", '7'},
        {"Nothing", "Point", '8'},
        {"Heat gradient", "Point, H-Gradient", '9'},
        {"Life", "Point, Life", '1', UiDriver::Shift},
    };
    for (const auto& preset : presets) {
        driver.Click(preset.name + " display mode preset");
        EXPECT_EQ(Checked(), preset.checked);
    }
    // Neighbouring presets differ, and so do the last and the first, so a key that did nothing
    // would leave the wrong boxes ticked.
    for (const auto& preset : presets) {
        driver.Key(preset.key, preset.modifiers);
        EXPECT_EQ(Checked(), preset.checked);
    }
}

TEST_F(RenderOptions, BoxesShowTheRenderersStateNotTheClick)
{
    EXPECT_EQ(Checked(), "Fire, Point");
    // Each row starts from the result of the one before. Velocity takes the place of Pressure, and
    // Life that of Heat, while a second click on a ticked box clears it.
    const std::pair<const char*, const char*> clicks[] = {
        {"Fire", "Point"},
        {"Glow", "Glow, Point"},
        {"Point", "Glow"},
        {"Pressure", "Glow, Pressure"},
        {"Velocity", "Glow, Velocity"},
        {"Velocity", "Glow"},
        {"Heat", "Glow, Heat"},
        {"Life", "Glow, Life"},
        {"Life", "Glow"},
    };
    for (const auto& [box, checked] : clicks) {
        driver.Click(box);
        EXPECT_EQ(Checked(), checked) << "after a click on " << box;
    }
    EXPECT_EQ(renderer.GetColourMode(), COLOUR_DEFAULT);
}

TEST_F(RenderOptions, TheToolTipFadesInAndOut)
{
    // Takes the brightest red along one row through the text, since a single pixel could fall
    // between letters.
    const auto brightness = [&] {
        int brightest = 0;
        for (int x = 6; x < 100; x++)
            brightest = std::max(brightest, RedOf(driver.graphics.At(x, 376)));
        return brightest;
    };
    driver.Move(UiDriver::CentreOf(driver.Get("Fancy display mode preset")));
    driver.Frame(20);
    EXPECT_NEAR(brightness(), 100, 2);
    driver.Frame(200);
    EXPECT_GE(brightness(), 254);

    // From its resting level of 119 it falls by one a frame.
    driver.Move({340, 400});
    // 119 - 109 leaves level 10, which shows as about 50, five for each level. That agrees with
    // the 100 after twenty frames of fading in, and ten more frames reach zero.
    driver.Frame(109);
    EXPECT_NEAR(brightness(), 50, 2);
    driver.Frame(10);
    EXPECT_EQ(brightness(), 0);
}

TEST_F(RenderOptions, ShowsTheFieldAndClosesOnAPressThere)
{
    driver.Frame();
    const PixelBuffer emptyField = renderer.DumpFrame();
    BuildShowcase(*sim);
    driver.Frame();
    EXPECT_FALSE(renderer.DumpFrame() == emptyField);
    driver.Screenshot("render-options");

    driver.Key(ui::key::Escape);
    // Row 384 belongs to the strip and row 383 does not; Escape leaves the panel open too.
    driver.Click(ui::Point(340, 384));
    EXPECT_FALSE(screen->HasExited());
    for (const ui::Point outsideTheStrip : {ui::Point(340, 383), ui::Point(613, 400)}) {
        screen->Show();
        driver.Click(outsideTheStrip);
        EXPECT_TRUE(screen->HasExited());
    }
}

} // namespace

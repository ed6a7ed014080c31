/*
 * Works the options screen with simulated clicks and keys, and compares what it shows with the
 * simulation, the window manager and the stored preferences behind it. The fixture owns the
 * simulation and the edge mode, and Open builds a controller on them. A test therefore prepares
 * that state first, then calls Open, and afterwards reads the same state back.
 */
#include "ScreenTest.h"
#include "gui/options/OptionsController.h"
#include "simulation/Simulation.h"

namespace {

class Options : public ScreenTest<FreshClient> {
protected:
    void Open()
    {
        // The edge mode lives in the fixture and not in the simulation, so the controller reads
        // and writes it through this pair of functions.
        const EdgeModeAccess edges{[this] { return edgeMode; }, [this](int mode) { edgeMode = mode; }};
        options = ui::MakeOwned<OptionsController>(*sim, edges, [this] { closings++; });
        options->Show();
    }

    // Declared before the controller that is built on it, and so destroyed after it.
    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    int edgeMode = EDGE_VOID;
    int closings = 0;
    ui::Owned<OptionsController> options;
    Client& client = Client::Instance();
};

TEST_F(Options, EachBoxShowsAndFlipsItsOwnSetting)
{
    // The smallest desktop on which the large screen is accepted; one pixel less either way is
    // refused further below.
    driver.manager.maximumSize = {1258, 848};
    // Must list the settings in the order in which the driver finds their boxes. The first is
    // negated because its box is ticked while legacyEnable is off.
    const auto settings = [&] {
        return std::vector<bool>{!sim->legacyEnable,        sim->ambientHeatEnabled != 0,
                                 sim->gravity.Enabled(),    sim->waterEqualisation != 0,
                                 driver.manager.scale == 2, driver.manager.fullscreen,
                                 driver.manager.fastQuit,   client.GetPrefBool("ShowAvatars", true)};
    };
    Open();
    driver.Frame();
    driver.Screenshot("options");
    const std::vector<ui::Checkbox*> boxes = driver.All<ui::Checkbox>();
    std::vector<bool> expected = settings();
    ASSERT_EQ(boxes.size(), expected.size());

    // Comparing the whole list after each click also catches a box that changes a neighbour's
    // setting.
    const auto flipEach = [&] {
        for (std::size_t i = 0; i < boxes.size(); i++) {
            EXPECT_EQ(boxes[i]->checked, expected[i]) << boxes[i]->GetText();
            driver.Click(*boxes[i]);
            expected[i].flip();
            EXPECT_EQ(settings(), expected) << boxes[i]->GetText();
        }
    };
    flipEach();
    // Each fallback differs from the expected value, so a preference that was not stored fails
    // here.
    EXPECT_EQ(client.GetPrefInteger("Scale", 0), 2);
    EXPECT_TRUE(client.GetPrefBool("Fullscreen", false));
    EXPECT_FALSE(client.GetPrefBool("FastQuit", true));
    flipEach();
}

TEST_F(Options, DropDownsShowAndSetTheModes)
{
    sim->air.airMode = AIR_NO_UPDATE;
    sim->gravityMode = GRAVITY_RADIAL;
    Open();
    // The first text is what the closed drop-down displays, so the click that opens it also checks
    // the mode set above.
    for (const auto& [shown, picked] :
         {std::pair("No Update", "Velocity off"), std::pair("Radial", "Off"), std::pair("Void", "Solid")}) {
        driver.Click(shown);
        driver.Click(picked);
    }
    EXPECT_EQ(sim->air.airMode, AIR_VELOCITY_OFF);
    EXPECT_EQ(sim->gravityMode, GRAVITY_OFF);
    EXPECT_EQ(edgeMode, EDGE_SOLID);
}

TEST_F(Options, RefusesALargeScreenThatWouldNotFit)
{
    Open();
    for (const ui::Point desktop : {ui::Point(1257, 848), ui::Point(1258, 847)}) {
        driver.manager.maximumSize = desktop;
        driver.Click("Large screen");
        ExpectDialogue("Screen resolution error: Your screen size is too small to use this scale mode.");
        // The box has to be clear again, or the second round's click would untick it instead of
        // asking for the large screen.
        EXPECT_FALSE(driver.Get<ui::Checkbox>("Large screen").checked);
        EXPECT_EQ(client.GetPrefInteger("Scale", 0), 1);
    }
}

TEST_F(Options, EveryWayOutTellsTheOpenerOnce)
{
    const std::function<void()> ways[] = {[&] { driver.Click("OK"); }, [&] { driver.Key(ui::key::Return); },
                                          [&] { driver.Key(ui::key::Escape); }, [&] { driver.Click(ui::Point(5, 5)); }};
    for (const auto& leave : ways) {
        Open();
        leave();
        // Resets the count for the next way out while checking it.
        EXPECT_EQ(std::exchange(closings, 0), 1);
        EXPECT_TRUE(game.IsOnTop());
    }
}

} // namespace

/*
 * Presses keys in a complete game screen and checks what they do to the simulation, the renderer,
 * the dialogues and the files written. Most tests share the ScreenTest fixture, renamed here so
 * that the suite is reported as Keys. State carries over from one key press to the next within a
 * test, so the order of the presses is part of what is tested. The last two tests build their own
 * game: one to put a script host in front of the input, the other to start twice with the same
 * client.
 */
#include "ScreenTest.h"
#include "client/Client.h"

#include <climits>

using Keys = ScreenTest;
using testing::ElementsAre;

TEST_F(Keys, SwitchesNameTheirNewState)
{
    struct Case {
        int key, modifiers;
        const char* tip;
    };
    // The rows run on one game, so each starts where the previous one ended. Three presses of W go
    // through Off and Radial back to Vertical, and Shift+1 names a different display before and
    // after D.
    for (const Case& c : {Case{'w', 0, "Gravity: Off"},
                          {'w', 0, "Gravity: Radial"},
                          {'w', 0, "Gravity: Vertical"},
                          {'y', 0, "Air: Pressure Off"},
                          {'u', 0, "Ambient Heat: On"},
                          {'g', Ctrl | Shift, "Gravity Grid: On"},
                          {'b', Ctrl, "Decorations Layer: Off"},
                          {'6', 0, "Heat Display"},
                          {'1', Shift, "Velocity Display"},
                          {'d', 0, "Velocity Display"},
                          {'1', Shift, "Life Gradient Display"}}) {
        game.Key(c.key, c.modifiers);
        EXPECT_EQ(game.model.GetInfoTip(), c.tip);
    }
    game.Key('n');
    std::string lit;
    for (const char* option : {"P", "G", "D", "N", "A", "C"})
        lit += game.Get<ui::Button>(option).GetToggleState() ? option : "";
    // G, A and N were switched on by Ctrl+Shift+G, U and N, and Ctrl+B switched D off.
    EXPECT_EQ(lit, "GNA");

    // The grid size wraps: Shift+G arrives at 9, and a plain G goes on from 9 to 0.
    game.Key('g', Shift);
    EXPECT_EQ(game.renderer.gridSize, 9);
    game.Key('g');
    EXPECT_EQ(game.renderer.gridSize, 0);
    // The second Insert undoes the first and leaves the flag set by Delete alone, so the two
    // switches are independent.
    game.Key(ui::key::Insert);
    game.Key(ui::key::Delete);
    game.Key(ui::key::Insert);
    EXPECT_EQ(sim.replaceModeFlags, SPECIFIC_DELETE);
}

TEST_F(Keys, UnknownModesStepToTheFirst)
{
    // Adding one to INT_MAX would overflow, and 7 and -2 lie outside the known modes. Each of them
    // must lead to the first mode instead of stepping on.
    for (const int mode : {INT_MAX, 7, -2}) {
        sim.gravityMode = sim.air.airMode = mode;
        game.Key('w');
        game.Key('y');
        EXPECT_EQ(sim.gravityMode, GRAVITY_VERTICAL);
        EXPECT_EQ(sim.air.airMode, AIR_ON);
    }
}

TEST_F(Keys, Resets)
{
    // Makes five sparks side by side from x = 10. The first remembers metal and turns back into
    // it; the other four hold values that give nothing to turn back into, so they disappear and
    // one particle is left.
    for (int x = 0; const int conductor : {int(QX_METL), 0, -1, 250, 1000}) {
        Particle& spark = Put(10 + x++, 10, QX_METL);
        spark.type = QX_SPRK;
        spark.ctype = conductor;
        spark.life = 4;
    }
    game.Key('=', Ctrl);
    EXPECT_EQ(sim.particleCount, 1);
    EXPECT_EQ(game.TypeAt(10, 10), QX_METL);

    Particle& glass = Put(50, 50, QX_GLAS);
    // The glass remembers the same pressure as the field, 9, so there is no jump yet.
    glass.pressureHistory[1] = sim.PressureAt(50, 50) = 9;
    game.Key('i');
    EXPECT_EQ(sim.PressureAt(50, 50), -9);
    // Clearing the pressure must also clear what the glass remembers. Otherwise the next step
    // would see a jump from 9 to 0, and the glass could break.
    game.Key('=');
    const int frame = sim.frameCount;
    // F lets a single step through, so three drawn frames advance the count by one.
    game.Key('f');
    game.Frame(3);
    EXPECT_EQ(sim.frameCount, frame + 1);
    EXPECT_EQ(sim.PressureAt(50, 50), 0);
    EXPECT_EQ(glass.type, QX_GLAS);
}

TEST_F(Keys, FiguresAreSteeredAndTakeTheirLettersFromTheScreen)
{
    game.KeyDown(ui::key::Right);
    game.KeyDown(ui::key::Up);
    // Letting go of Left also clears Right: the control goes from right and up to up alone, and
    // the earlier value is kept as the previous one.
    game.KeyUp(ui::key::Left);
    EXPECT_EQ(sim.player.control, CONTROL_UP);
    EXPECT_EQ(sim.player.previousControl, CONTROL_RIGHT | CONTROL_UP);

    // Metal does not replace the dust that the figure carries, but photons and water do. The wall
    // comes after the photons, so dust in that row shows a reset and not a kept value.
    for (const auto& [tool, carried] : {std::pair<const char*, int>{"DEFAULT_QX_METL", QX_DUST},
                                        {"DEFAULT_QX_PHOT", QX_PHOT},
                                        {"DEFAULT_WL_2", QX_DUST},
                                        {"DEFAULT_QX_WATR", QX_WATR}}) {
        game.Choose(tool, RightTool);
        game.Frame();
        EXPECT_EQ(sim.player2.element, carried) << tool;
    }

    game.Choose("DEFAULT_QX_STKM2");
    game.Click({100, 100});
    // Runs one step with the new figure in place. From then on a plain W steers it and leaves
    // gravity alone, while Ctrl+W still changes gravity.
    game.Key('f');
    game.KeyDown('w');
    EXPECT_EQ(sim.player2.control, CONTROL_UP);
    EXPECT_EQ(sim.gravityMode, GRAVITY_VERTICAL);
    game.KeyDown('w', Ctrl);
    EXPECT_EQ(sim.gravityMode, GRAVITY_OFF);
}

TEST_F(Keys, PicturesDoNotOverwriteThoseOfEarlierRuns)
{
    // One number of each kind is already taken. The screenshot moves on to 1, and the recording
    // uses 0, skips 1 and continues with 2.
    PutFile("screenshot_000000.png", "old");
    PutFile("frame_000001.ppm", "old");
    game.Key('p');
    game.Key('r');
    game.Click("Continue");
    game.Frame();
    // The second R ends the recording, so the frame after it writes no picture.
    game.Key('r');
    game.Frame();

    std::vector<std::string> pictures = client.Directory().List();
    // Keeps just the numbered pictures, since the directory may hold other files of the client.
    // The comparison below also relies on the names being listed in order.
    std::erase_if(pictures, [](const std::string& name) { return name.find("_0") == std::string::npos; });
    EXPECT_THAT(pictures, ElementsAre("frame_000000.ppm", "frame_000001.ppm", "frame_000002.ppm",
                                      "screenshot_000000.png", "screenshot_000001.png"));
    EXPECT_EQ(FileText("screenshot_000000.png") + FileText("frame_000001.ppm"), "oldold");
    EXPECT_TRUE(FileText("frame_000002.ppm").starts_with("P6\n612 384\n"));
}

TEST_F(Keys, QuittingAsksFirst)
{
    game.Key('q');
    EXPECT_EQ(game.DialogueText(), "You are about to quit: Are you sure you want to exit the game?");
    game.Key(ui::key::Escape);
    EXPECT_TRUE(game.manager.IsRunning());
    // With the question closed, Escape reaches the game screen and asks again; Return then
    // confirms.
    game.Key(ui::key::Escape);
    game.Key(ui::key::Return);
    EXPECT_FALSE(game.manager.IsRunning());
}

namespace {

/// Notes what it is told, and swallows keys, left presses and every release.
class GreedyHost : public ScriptHost {
public:
    // Keeps a reference to the caller's string, which therefore has to outlive the host.
    GreedyHost(GameController& controller, GameModel& model, std::string& notes)
        : ScriptHost(&controller, &model), notes(notes)
    {}

    void Init() override { notes += "init "; }
    void OnTick() override { notes += "tick "; }
    void OnBrushChanged(int, ui::Point radius) override { notes += "brush" + std::to_string(radius.x) + " "; }
    // Cuts off the 8 characters of "DEFAULT_", so DEFAULT_QX_DUST is noted as QX_DUST. An
    // identifier shorter than that would make substr throw.
    void OnActiveToolChanged(int, const Tool* tool) override { notes += tool->GetIdentifier().substr(8) + " "; }
    // False swallows the event and true lets it pass on to the game.
    bool OnMouseDown(ui::Point, ui::MouseButton button) override { return button != ui::MouseButton::Left; }
    bool OnMouseUp(ui::Point, ui::MouseButton) override { return false; }
    bool OnKeyPress(const ui::KeyEvent&) override { return false; }

private:
    std::string& notes;
};

} // namespace

TEST(Scripts, AreToldFirstAndMaySwallowEvents)
{
    FreshClient client;
    // Declared before the game, so that it is destroyed after the host that writes to it.
    std::string notes;
    GameFixture game({[&](GameController& controller, GameModel& model) {
        return std::make_unique<GreedyHost>(controller, model, notes);
    }});
    game.Frame();
    // The brush and three of the tools are reported before Init, so a host must be ready for these
    // calls as soon as it is constructed.
    EXPECT_EQ(notes, "brush4 QX_DUST QX_NONE UI_SAMPLE init tick tick ");

    game.Click({100, 100});
    game.KeyDown(ui::key::Left);
    game.Key(ui::key::Space);
    EXPECT_EQ(game.sim.particleCount, 0);
    EXPECT_EQ(game.sim.player.control, 0);
    EXPECT_FALSE(game.model.GetPaused());

    // The right press reaches the game, but its release is swallowed. The stroke must end all the
    // same, or the move would draw metal as far as (200, 100).
    game.Choose("DEFAULT_QX_METL", RightTool);
    game.Click({100, 100}, ui::MouseButton::Right);
    game.Move({200, 100});
    game.Frame();
    EXPECT_EQ(game.TypeAt(100, 100), QX_METL);
    EXPECT_EQ(game.TypeAt(200, 100), QX_NONE) << "the stroke has ended without its release";
}

TEST(FirstFrame, OffersToInstallOnce)
{
    // The client outlives both rounds while the driver and the controller are made anew, so the
    // memory of having asked must lie with the client.
    FreshClient client;
    for (const bool firstRun : {true, false}) {
        UiDriver driver;
        GameController controller;
        controller.GetView().Show();
        driver.Frame();
        EXPECT_EQ(driver.DialogueText().starts_with("Install Quorva: "), firstRun);
    }
}

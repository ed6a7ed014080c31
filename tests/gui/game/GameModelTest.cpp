/*
 * Drives a GameModel directly, without a view or a controller, and checks its menus, tool slots,
 * settings, loading, stamps, log and notifications. The tests act on the model, then read its
 * state or the callbacks that a Recorder has noted since it was last emptied. Registering an
 * observer already sets off callbacks, so tests that care about later ones empty the Recorder
 * first. Persistence is tested by ending the model, which stores its settings through the client,
 * and making another that reads them back. The last test does without the fixture because it needs
 * a server that can be stopped.
 */
#include "ModelFixture.h"
#include "client/Client.h"
#include "gui/game/CommandInterface.h"
#include "gui/game/tools/DecorationTool.h"
#include "render/Renderer.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"

using testing::ElementsAre;

namespace {

// Reduces each callback to one word, so that a test can compare the number and order of
// notifications as a plain list. A log line is noted as its own text.
struct Recorder final : GameModelObserver {
    void NotifySaveChanged(GameModel&) override { heard.push_back("save"); }
    void NotifyPausedChanged(GameModel&) override { heard.push_back("paused"); }
    void NotifyMenuListChanged(GameModel&) override { heard.push_back("menus"); }
    void NotifyToolListChanged(GameModel&) override { heard.push_back("tools"); }
    void NotifyActiveToolsChanged(GameModel&) override { heard.push_back("active"); }
    void NotifyLastToolChanged(GameModel&) override { heard.push_back("last"); }
    void NotifyPlaceSaveChanged(GameModel&) override { heard.push_back("place"); }
    void NotifyLogChanged(GameModel&, const std::string& line) override { heard.push_back(line); }

    // Leaves the list empty, so each call covers just the time since the previous one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class GameModelTest : public ModelFixture {
protected:
    // Drops the callbacks that registration itself causes; a test that calls this sees just the
    // effects of its later steps.
    void Listen()
    {
        model->AddObserver(recorder);
        recorder.Take();
    }

    std::vector<std::string> NamesIn(int menu)
    {
        std::vector<std::string> names;
        for (const Tool* tool : model->GetMenuList()[menu].GetToolList())
            names.push_back(tool->GetName());
        return names;
    }

    // Returns the live element, so a test can go on changing it. Such a change reaches the menus
    // and tools only after another BuildMenus call.
    Element& AddScriptElement(int section)
    {
        Element& element = sim().elements[255];
        element.Enabled = element.MenuVisible = 1;
        element.MenuSection = section;
        element.Identifier = "MINE_QX_GOO";
        element.Name = "MINE";
        model->BuildMenus();
        return element;
    }

    Recorder recorder;
};

// Takes the save by value and moves it into the file, which then owns it; pass a copy if the save
// is needed later.
SaveFile FileOf(GameSave save)
{
    SaveFile file("Saves/test");
    file.SetGameSave(std::make_unique<GameSave>(std::move(save)));
    return file;
}

TEST_F(GameModelTest, OffersEveryToolOnceAndStartsWithDust)
{
    EXPECT_EQ(model->GetActiveMenu(), SC_POWDERS);
    EXPECT_THAT((std::array{ActiveTool(0), ActiveTool(1), ActiveTool(2), ActiveTool(3)}),
                ElementsAre("DEFAULT_QX_DUST", "DEFAULT_QX_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_QX_NONE"));
    // These lists also fix the order of the buttons, not just their presence.
    EXPECT_THAT(NamesIn(SC_TOOL),
                ElementsAre("HEAT", "COOL", "AIR", "VAC", "PGRV", "NGRV", "WIND", "PROP", "SIGN", "SMPL"));
    EXPECT_THAT(NamesIn(SC_DECO), ElementsAre("ADD", "SUB", "MUL", "DIV", "SMDG", "CLR", "SET"));
    EXPECT_EQ(model->GetMenuList()[SC_WALL].GetToolList().at(14), &ToolNamed("DEFAULT_WL_14"));
    EXPECT_EQ(ToolNamed("DEFAULT_QX_LIFE_BRAN").GetToolNumber(), 5966);

    // The set refuses a repeated identifier, and the message then names the culprit. The 10 and 7
    // in the sum below are the lengths of the tool and decoration lists checked above.
    std::set<std::string> identifiers;
    for (const Tool* tool : model->GetAllTools())
        EXPECT_TRUE(identifiers.insert(tool->GetIdentifier()).second) << tool->GetIdentifier();
    EXPECT_EQ(identifiers.size(), std::ranges::count(sim().elements, 1, &Element::Enabled) + 24u + 16 + 10 + 7);
}

TEST_F(GameModelTest, TheDecorationMenuHasItsOwnActiveTools)
{
    model->AddObserver(recorder);
    // A new observer is told the current state at once, with no word about the active tools.
    EXPECT_THAT(recorder.Take(), ElementsAre("paused", "save", "menus", "tools", "last"));
    model->SetActiveMenu(SC_LIQUID);
    EXPECT_THAT(recorder.Take(), ElementsAre("tools"));
    model->SetActiveMenu(SC_DECO);
    // Going from powders to liquids changed the list alone. Entering the decoration menu also
    // swaps the active tools, hence the second word.
    EXPECT_THAT(recorder.Take(), ElementsAre("tools", "active"));

    model->SetActiveTool(LeftTool, &ToolNamed("DEFAULT_DECOR_ADD"));
    model->SetActivePresetColour({1, 2, 3});
    // Choosing preset 2 for the first time leaves ADD in the left slot, and the next colour is
    // written into that preset. Choosing it again while it is already active puts SET there
    // instead.
    model->SetActiveColourPreset(2);
    model->SetActivePresetColour({4, 5, 6});
    EXPECT_EQ(model->GetColourPresets()[2], ui::Colour(4, 5, 6));
    EXPECT_EQ(ActiveTool(LeftTool), "DEFAULT_DECOR_ADD");
    model->SetActiveColourPreset(2);
    EXPECT_EQ(ActiveTool(LeftTool), "DEFAULT_DECOR_SET");

    // Leaving the decoration menu brings back the other set of tools, untouched by the choices
    // made above.
    model->SetActiveMenu(SC_GAS);
    EXPECT_EQ(ActiveTool(LeftTool), "DEFAULT_QX_DUST");
}

TEST_F(GameModelTest, ARebuildKeepsTheChosenToolsAndTheDecorationColour)
{
    // An element may sit in the decoration menu, where it comes before the built-in tools.
    Element& added = AddScriptElement(SC_DECO);
    EXPECT_EQ(NamesIn(SC_DECO).front(), "MINE");
    model->SetActiveTool(LeftTool, &ToolNamed("MINE_QX_GOO"));
    model->SetActiveTool(RightTool, &ToolNamed("DEFAULT_WL_8"));
    model->SetDecorationColour({9, 8, 7, 6});
    Listen();

    // No menu has section -3, but the element is still enabled. Its identifier can no longer be
    // looked up, yet the left slot must hold what GetElementTool gives for 255.
    added.MenuSection = -3;
    model->BuildMenus();
    EXPECT_THAT(recorder.Take(), ElementsAre("menus", "tools", "active", "last"));
    EXPECT_EQ(model->FindToolByIdentifier("MINE_QX_GOO"), nullptr);
    EXPECT_EQ(model->GetActiveTool(LeftTool), model->GetElementTool(255));
    EXPECT_EQ(model->GetAllTools().back(), model->GetLastTool());
    EXPECT_EQ(dynamic_cast<DecorationTool&>(ToolNamed("DEFAULT_DECOR_SET")).paint, ui::Colour(9, 8, 7, 6));

    // Once the element is disabled its slot becomes empty rather than falling back to a default,
    // while the wall in the right slot stays chosen.
    added.Enabled = 0;
    model->BuildMenus();
    EXPECT_EQ(ActiveTool(LeftTool), "none");
    EXPECT_EQ(model->GetLastTool(), nullptr);
    EXPECT_EQ(ActiveTool(RightTool), "DEFAULT_WL_8");
}

// Covers both directions: values set on one model must reappear in the next, and odd stored
// numbers must still give a valid colour.
TEST_F(GameModelTest, SettingsOutliveTheModel)
{
    EXPECT_THAT(model->GetRenderer().GetRenderModes(), ElementsAre(0x00FFF380, 0xFF00F270, 0x0400F381));
    EXPECT_EQ(model->GetDecorationColour(), ui::Colour(200, 100, 50));
    model->GetRenderer().SetRenderModes({RENDER_GLOW});
    model->GetRenderer().SetDisplayModes({DISPLAY_AIRP});
    model->GetRenderer().SetColourMode(COLOUR_HEAT);
    model->SetEdgeMode(EDGE_SOLID);
    model->SetDecorationColour({1, 2, 3, 4});
    // Performing each option once flips it from its first-start state, which is why decorations
    // are expected off and the others on after the restart. The console callback does nothing
    // here.
    model->BuildQuickOptionMenu([] {});
    for (const QuickOption& option : model->GetQuickOptions())
        option.Perform();

    Restart();
    EXPECT_THAT(model->GetRenderer().GetRenderModes(), ElementsAre(RENDER_GLOW));
    EXPECT_THAT(model->GetRenderer().GetDisplayModes(), ElementsAre(DISPLAY_AIRP));
    EXPECT_EQ(model->GetRenderer().GetColourMode(), COLOUR_HEAT);
    // The stored edge mode shows in its effect: a solid edge puts wall along the left border.
    EXPECT_EQ(sim().WallAt(0, 100), WL_WALL);
    EXPECT_EQ(model->GetDecorationColour(), ui::Colour(1, 2, 3, 4));
    EXPECT_TRUE(sim().prettyPowders && sim().ambientHeatEnabled && sim().gravity.Enabled());
    EXPECT_TRUE(model->GetRenderer().gravityFieldEnabled);
    EXPECT_FALSE(model->GetRenderer().decorationsEnabled);

    // The old model must end before the preferences are changed, or it would store its own colour
    // over them. On reading, 300 is held at 255, while -56 wraps round to 256 - 56 = 200; blue and
    // alpha keep their 3 and 4.
    model.reset();
    Client::Instance().SetPrefInteger("Decoration.Red", 300);
    Client::Instance().SetPrefInteger("Decoration.Green", -56);
    Restart();
    EXPECT_EQ(model->GetDecorationColour(), ui::Colour(255, 200, 3, 4));
}

TEST_F(GameModelTest, QuickOptionsFollowTheirSettings)
{
    int consoles = 0;
    model->BuildQuickOptionMenu([&] { consoles++; });
    std::string shown = "??????";
    // Each listener captures its own index by value and writes one character: the first letter of
    // its icon when on, a dash when off.
    for (int i = 0; QuickOption & option : model->GetQuickOptions())
        option.AddListener([&shown, at = i++](const QuickOption& changed) {
            shown[at] = changed.GetToggleState() ? changed.GetIcon()[0] : '-';
        });
    // Reports to every listener without a change of setting, so no question mark may remain.
    model->UpdateQuickOptions();
    EXPECT_EQ(shown, "--D---");

    std::vector<std::string> tips;
    for (const QuickOption& option : model->GetQuickOptions()) {
        option.Perform();
        tips.push_back(model->GetInfoTip());
    }
    EXPECT_EQ(shown, "PG-NA-");
    EXPECT_EQ(consoles, 1);
    // The first option gives no tip. The last one calls the console callback and sets no tip
    // either, so the previous text is read twice.
    EXPECT_THAT(tips, ElementsAre("", "Gravity Grid: On", "Decorations Layer: Off", "Newtonian Gravity: On",
                                  "Ambient Heat: On", "Ambient Heat: On"));
    // The loaded save brings its own gravity and ambient heat settings, so N and A go out, whereas
    // P and G are not touched by it.
    model->SetSaveFile(FileOf(SampleSave()));
    EXPECT_EQ(shown, "PG----");
}

TEST_F(GameModelTest, LoadingReplacesTheFieldAndItsModesUntilItIsCleared)
{
    GameSave save = SampleSave();
    save.paused = save.legacyEnable = save.waterEEnabled = true;
    save.gravityMode = GRAVITY_RADIAL;
    save.airMode = AIR_OFF;
    const auto modes = [&] {
        return std::array{sim().gravityMode, sim().air.airMode, sim().legacyEnable, sim().waterEqualisation,
                          sim().edgeMode};
    };
    // The save, the edge mode and the wood are set up as leftovers that loading a file has to
    // replace.
    model->SetSave(SaveInfo(7, 0, 0, 0, "ann", "Without content"));
    model->SetEdgeMode(EDGE_SOLID);
    Put(300, 300, QX_WOOD);
    Listen();

    // Encoding and decoding the save first shows that its modes survive the stored form too.
    model->SetSaveFile(FileOf(GameSave(save.Encode())));
    EXPECT_THAT(recorder.Take(), ElementsAre("paused", "save"));
    EXPECT_EQ(model->GetSave(), nullptr);
    EXPECT_EQ(Count(QX_WOOD), 0);
    EXPECT_EQ(Count(), int(save.particles.size()));
    EXPECT_THAT(modes(), ElementsAre(GRAVITY_RADIAL, AIR_OFF, 1, 1, EDGE_VOID));

    model->ClearSimulation();
    EXPECT_EQ(Count(), 0);
    // The save's void edge applied only while it was loaded; clearing returns to the solid edge
    // chosen on the model.
    EXPECT_THAT(modes(), ElementsAre(0, 0, 0, 0, EDGE_SOLID));
    // Clearing keeps the file, so it can be loaded again from the model itself.
    model->SetSaveFile(*model->GetSaveFile());
    EXPECT_EQ(Count(), int(save.particles.size()));

    model->SetSaveFile(FileOf(SampleSave()));
    EXPECT_TRUE(model->GetPaused()) << "loading never unpauses";
    // Giving up the save also drops the file, but leaves the particles where they are.
    model->SetSave(std::nullopt);
    EXPECT_EQ(model->GetSaveFile(), nullptr);
    EXPECT_GT(Count(), 0);
}

TEST_F(GameModelTest, TheNewestStampIsThereAtTheNextStartAndIsPlacedAsACopy)
{
    EXPECT_EQ(model->GetStamp(), nullptr);
    // The older stamp is 3 blocks wide and the newer one 16, so the width read at the end tells
    // which of them came back.
    model->AddStamp(std::make_unique<GameSave>(3, 3));
    EXPECT_NE(model->AddStamp(std::make_unique<GameSave>(SampleSave())), "");
    Restart();
    ASSERT_NE(model->GetStamp(), nullptr);
    Listen();

    model->SetPlaceSave(model->GetStamp());
    // A quarter turn swaps the sides, so the width goes from 16 to 10. The stamp keeps 16 because
    // the placed save is a copy.
    model->GetPlaceSave()->Transform(MakeMatrix(0, 1, -1, 0), {});
    // Hands the model the very save it already holds; it must survive this and still notify.
    model->SetPlaceSave(model->GetPlaceSave());
    EXPECT_THAT(recorder.Take(), ElementsAre("place", "place"));
    EXPECT_EQ(model->GetPlaceSave()->blockWidth, 10);
    EXPECT_EQ(model->GetStamp()->blockWidth, 16);
}

TEST_F(GameModelTest, KeepsTheLastHundredLogLinesAndUnclosedNotifications)
{
    Listen();
    // Logs 101 lines, 0 to 100. Each one is announced, but the oldest, 0, is dropped, and the
    // newest stands at the front.
    for (int line = 0; line <= 100; line++)
        model->Log(std::to_string(line));
    EXPECT_EQ(recorder.Take().size(), 101u);
    EXPECT_EQ(model->GetLog().front() + " " + model->GetLog().back(), "100 1");

    // This callback removes the notification it belongs to while Activate is still running, so
    // activation has to cope with its own removal.
    model->AddNotification(
        Notification("First", [&] { model->RemoveNotification(model->GetNotifications()[0].get()); }));
    model->AddNotification(Notification("Second"));
    model->RemoveNotification(nullptr);
    model->GetNotifications()[0]->Activate();
    ASSERT_EQ(model->GetNotifications().size(), 1u);
    EXPECT_EQ(model->GetNotifications()[0]->message, "Second");
}

TEST_F(GameModelTest, CommandsFindElementsAndFieldsByName)
{
    // Without a controller or an interpreter, commands fail with an error text, but the lookups by
    // name still work.
    CommandInterface commands(nullptr, &*model);
    EXPECT_EQ(commands.Command("anything"), -1);
    EXPECT_EQ(commands.GetLastError(), "No interpreter");

    sim().elements[QX_WOOD].Enabled = 0;
    // Element names ignore case, and C-4 is also found without its hyphen. A disabled element and
    // an empty name both give -1, whereas 0 is a real result, for None.
    const std::pair<const char*, int> names[] = {{"c4", 11},  {"C-4", 11},  {"C5", 130}, {"None", 0},
                                                 {"dUsT", 1}, {"WOOD", -1}, {"", -1}};
    for (const auto& [name, type] : names)
        EXPECT_EQ(commands.GetParticleType(name), type) << name;

    Particle part{};
    // Property names, unlike element names, are matched with their case. The type given to In has
    // to suit the field, as it decides how the memory is accessed.
    CommandInterface::FindParticleProperty("dcolor")->In<int>(part) = 5;
    CommandInterface::FindParticleProperty("temp")->In<float>(part) = 2.5f;
    EXPECT_EQ(std::pair(part.dcolour, part.temp), std::pair(5u, 2.5f));
    EXPECT_EQ(CommandInterface::FindParticleProperty("Temp"), nullptr);
    EXPECT_EQ(CommandInterface::FindParticleProperty("flags"), nullptr);
}

TEST(GameModelOnline, AVoteCountsOnlyOnceTheServerHasTakenIt)
{
    TestServer server;
    server.LogIn("ann");
    const int id = server.Upload("Dune");
    server.LogIn("bob");
    Graphics graphics;
    GameModel model(graphics);
    EXPECT_EQ(model.GetUser().username, "bob");
    // With no save open this must neither throw nor carry over to the save set next, whose vote is
    // still 0 below.
    model.SetVote(1);
    model.SetSave(SaveInfo(id, 0, 0, 0, "ann", "Dune"));

    // A failed request must leave the vote at 0, so that the same vote can be cast once the server
    // is back.
    server.Stop();
    EXPECT_THAT([&] { model.SetVote(-1); },
                testing::ThrowsMessage<GameModelException>(testing::StartsWith("Could not vote: ")));
    EXPECT_EQ(model.GetSave()->GetVote(), 0);
    server.Start();
    model.SetVote(-1);
    EXPECT_EQ(model.GetSave()->GetVote(), -1);
    EXPECT_EQ(Client::Instance().GetSave(id, 0).value().GetVotesDown(), 1);
}

} // namespace

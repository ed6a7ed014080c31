// Work on other threads while the game steps and Newtonian gravity comes and goes, and quitting in the midst of it.

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "common/Text.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/tiles/SaveButton.h"
#include "simulation/save/GameSave.h"
#include "soak/Soak.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

constexpr int StockedSaves = 4;

bool ShowsAllThumbnails(GameFixture& game)
{
    const std::vector<ui::SaveButton*> tiles = game.All<ui::SaveButton>();
    return !tiles.empty() && std::ranges::all_of(tiles, &ui::SaveButton::HasThumbnail);
}

bool IsBackInGame(GameFixture& game)
{
    return game.Top<GameView>() && game.model.GetSave();
}

/// Over a save of the user's own, which is the upload that runs in the background.
void Upload(GameFixture& game)
{
    game.model.SetSave(Client::Instance().GetSave(StockedSaves, 0));
    game.controller.SaveAsCurrent();
}

struct Work {
    const char* name;
    void (*start)(GameFixture&);
    bool (*isDone)(GameFixture&);
};

constexpr Work works[] = {
    {"StampThumbnails", [](GameFixture& game) { game.controller.OpenStamps(); }, ShowsAllThumbnails},
    {"FileThumbnails", [](GameFixture& game) { game.controller.OpenLocalBrowse(); }, ShowsAllThumbnails},
    {"Search", [](GameFixture& game) { game.controller.OpenSearch(); }, ShowsAllThumbnails},
    {"Download", [](GameFixture& game) { game.controller.OpenSavePreview(1, 0, true); }, IsBackInGame},
    {"Upload", Upload, IsBackInGame},
};

class BackgroundWork : public testing::TestWithParam<Work> {
protected:
    BackgroundWork()
    {
        server.LogIn("alice");
        for (int id = 1; id <= StockedSaves; id++)
            server.Upload(Format("Save %d", id));
    }

    /// One run of the program. It quits when the work is done, or after that many frames if that is sooner.
    void Run(int frameLimit)
    {
        server.RestartClient();
        GameFixture game;
        Populate(game.sim);
        StoreLocally(*game.sim.SaveArea(0, 0, 99, 99));
        // Only the top window is ticked, but work outlasts its window: the game may step beside any of it.
        game.afterFrame = [&] {
            Client::Instance().Tick();
            if (dice.OneIn(3))
                game.controller.ToggleNewtonianGravity();
            game.sim.Tick();
            frames++;
        };

        GetParam().start(game);
        EXPECT_TRUE(game.RunUntil([&] { return frameLimit-- == 0 || GetParam().isDone(game); }));
        cutShort += !GetParam().isDone(game);
        game.manager.Quit();
    }

    Dice dice{std::uint64_t(SoakSeed())};
    int frames = 0, cutShort = 0;

private:
    /// With every element, so that whatever one of them shares between simulations shows, and with mass.
    static void Populate(Simulation& sim)
    {
        for (int type = 1; type < QX_BUILTIN_COUNT; type++)
            sim.CreatePart(PlaceNormally, 8 + type % 14 * 6, 8 + type / 14 * 6, type);
        sim.CreateBox(300, 200, 303, 203, QX_NBHL);
        sim.gravity.Start();
    }

    void StoreLocally(const GameSave& save)
    {
        for (; localSaves < StockedSaves; localSaves++) {
            EXPECT_NE(Client::Instance().AddStamp(save), "");
            EXPECT_TRUE(WriteLocalSave(&save, Format("%s/%d.kgs", LocalSaveFolder, localSaves)));
        }
    }

    TestServer server;
    int localSaves = 0;
};

} // namespace

// QUORVA_SOAK_ROUNDS sets how often each kind of work is interrupted.
TEST_P(BackgroundWork, RunsBesideTheGameAndSurvivesQuitting)
{
    const int rounds = SoakSetting("ROUNDS", 2);
    Run(INT_MAX);
    const int framesNeeded = frames;
    for (int round = 0; round < rounds; round++)
        Run(dice.Below(dice.OneIn(2) ? framesNeeded : std::min(framesNeeded, 3)));

    ReportTally("threads: frames", frames);
    ReportTally(Format("threads: runs with %s", GetParam().name), rounds + 1);
    ReportTally(Format("threads: quits during %s", GetParam().name), cutShort);
}

INSTANTIATE_TEST_SUITE_P(Soak, BackgroundWork, testing::ValuesIn(works),
                         [](const auto& info) { return info.param.name; });

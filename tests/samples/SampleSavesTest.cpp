// The sample saves that the stand-in server starts with, opened in the game as a user opens one from its preview.

#include "client/SaveInfo.h"
#include "common/Files.h"
#include "simulation/save/GameSave.h"
#include "support/FieldChecks.h"
#include "support/FreshClient.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr int FramesToPlay = 60; // a second of play

std::vector<std::filesystem::path> SampleSaves()
{
    std::vector<std::filesystem::path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVA_SAMPLE_SAVES))
        if (entry.path().extension() == ".kgs")
            saves.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(saves);
    return saves;
}

class SampleSave : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(SampleSave, OpensAndPlays)
{
    // Declared before the game, so it is destroyed after it.
    FreshClient client;
    GameFixture game;
    const std::optional<Bytes> data = ReadWholeFile(GetParam().string());
    ASSERT_TRUE(data);
    SaveInfo save(1, 0, 0, 0, "sample", GetParam().stem().string());
    save.SetGameSave(std::make_unique<GameSave>(*data));
    game.controller.LoadSave(save);

    // One frame runs before the hash is taken, so the later comparison shows movement during play
    // and not just the loading. An empty field stops the test here, as nothing could move on it.
    game.Frame();
    ASSERT_GT(game.sim.particleCount, 0);
    const std::uint64_t opened = StateHash(game.sim);
    game.Frame(FramesToPlay);
    EXPECT_NE(StateHash(game.sim), opened) << "nothing moves";
    EXPECT_EQ(BrokenInvariant(game.sim), "");
}

// GoogleTest allows only letters, digits and underscores in these names, so hyphens are replaced.
// Names must stay unique, so two files may not differ only in '-' against '_'.
INSTANTIATE_TEST_SUITE_P(, SampleSave, testing::ValuesIn(SampleSaves()), [](const auto& info) {
    std::string name = info.param.stem().string();
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace

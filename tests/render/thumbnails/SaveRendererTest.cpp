/*
 * Renders small saves to pixel buffers through the one shared renderer and checks the pictures,
 * that the caller's save is left as it was, and that concurrent callers get their own results.
 * Save sizes are in cells of 4 pixels, so 10 by 8 cells make a picture of 40 by 32.
 */
#include "render/SaveRenderer.h"

#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"

#include <future>
#include <gtest/gtest.h>

namespace {

/// Three diamonds in a row from (10, 10), decorated not at all, red and black; and a flame at (30, 20).
GameSave SmallSave()
{
    GameSave save(10, 8);
    for (const unsigned decoration : {0u, 0xFFFF0000, 0xFF000000})
        save.particles.push_back({.type = QX_DMND, .x = 10.0f + save.particles.size(), .y = 10, .dcolour = decoration});
    save.particles.push_back({.type = QX_FIRE, .life = 150, .x = 30, .y = 20});
    return save;
}

} // namespace

TEST(SaveRenderer, DrawsTheSavedAreaWithOrWithoutDecorationsAndFire)
{
    GameSave save = SmallSave();
    const PixelBuffer full = SaveRenderer::Instance().Render(save, true, true).value();
    const PixelBuffer plain = SaveRenderer::Instance().Render(save, false, false).value();
    EXPECT_EQ(std::pair(full.width, full.height), std::pair(40, 32));
    // Opaque red after blending: (255 * 255) >> 8 = 254.
    EXPECT_EQ(full.At(11, 10), 0xFE0000u);
    EXPECT_NE(plain.At(10, 10), 0u);
    EXPECT_EQ(plain.At(11, 10), plain.At(10, 10));
    // Black decorations still hide their particle when decorations are off.
    EXPECT_EQ(plain.At(12, 10), 0u);
    // This empty pixel shares fire cell (7, 5) with the flame at (30, 20), so only the glow can
    // brighten it.
    EXPECT_GT(RedOf(full.At(29, 21)), RedOf(plain.At(29, 21)));
}

TEST(SaveRenderer, LeavesASavePackedOrUnpacked)
{
    GameSave save(SmallSave().Encode());
    const auto fromPacked = SaveRenderer::Instance().Render(save);
    EXPECT_TRUE(save.IsPacked());
    save.Unpack();
    EXPECT_EQ(SaveRenderer::Instance().Render(save), fromPacked);
    EXPECT_FALSE(save.IsPacked());
}

TEST(SaveRenderer, CallersOnTwoThreadsNeverSeeEachOthersSaves)
{
    const auto rendersSteadily = [](GameSave save) {
        const auto first = SaveRenderer::Instance().Render(save);
        for (int round = 0; round < 3; round++)
            if (SaveRenderer::Instance().Render(save) != first)
                return false;
        return true;
    };
    // Forced onto its own thread, as a deferred task would run only inside get(). The saves differ
    // in size and content, so a mix-up changes a picture.
    auto worker = std::async(std::launch::async, rendersSteadily, SmallSave());
    EXPECT_TRUE(rendersSteadily(GameSave(XCELLS, YCELLS)));
    EXPECT_TRUE(worker.get());
}

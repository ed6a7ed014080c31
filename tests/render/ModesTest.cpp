/*
 * Changes the renderer's mode lists one step at a time, then checks what follows: the lists, the
 * render mask, the stored fire light and the finished picture. Modes and light outlast a drawn
 * frame, so a test with several cases sets its starting modes anew for each. The last test also
 * compares the simulation before and after, since drawing must not alter it.
 */
#include "RenderTest.h"
#include "support/FieldChecks.h"
#include "support/Scenes.h"

#include <set>

using Modes = RenderTest;

TEST_F(Modes, MasksFollowTheLists)
{
    EXPECT_EQ(ren.RenderMask(), 0x04FFF381u);
    ren.AddRenderMode(RENDER_BASC);
    ren.AddRenderMode(RENDER_EFFE);
    EXPECT_EQ(ren.GetRenderModes(), (ModeList{0x0400F381, 0x00FFF380, 0xFF00F270}));

    // Listed twice on purpose: the removal has to take out both entries, or the glow bits would
    // stay in the mask.
    ren.SetRenderModes({RENDER_GLOW, RENDER_NONE, RENDER_GLOW});
    ren.RemoveRenderMode(RENDER_GLOW);
    EXPECT_EQ(ren.RenderMask(), 0xF201u);
}

TEST_F(Modes, AddingADisplayModeDropsTheAirDisplaysBeforeIt)
{
    // In the last case WARP is already listed, so AIRC before it goes and AIRV after it stays.
    const struct {
        ModeList before;
        unsigned added;
        ModeList after;
    } cases[] = {
        {{DISPLAY_AIRP, DISPLAY_AIRV}, DISPLAY_PERS, {DISPLAY_PERS}},
        {{DISPLAY_AIRP}, DISPLAY_AIRP, {DISPLAY_AIRP}},
        {{DISPLAY_WARP, DISPLAY_AIRP}, DISPLAY_AIRH, {DISPLAY_WARP, DISPLAY_AIRH}},
        {{DISPLAY_AIRC, DISPLAY_WARP, DISPLAY_AIRV}, DISPLAY_WARP, {DISPLAY_WARP, DISPLAY_AIRV}},
    };
    for (const auto& test : cases) {
        ren.SetDisplayModes(test.before);
        ren.AddDisplayMode(test.added);
        EXPECT_EQ(ren.GetDisplayModes(), test.after);
    }
}

TEST_F(Modes, OnlyLosingFireOrTrailsClearsTheLight)
{
    const auto clears = [&](auto change) {
        ren.SetRenderModes({RENDER_BASC, RENDER_FIRE});
        ren.SetDisplayModes({DISPLAY_PERS, DISPLAY_WARP});
        // Added after both lists are set, so only `change` can clear it.
        ren.fire.Add(5, 5, 99, 0, 0);
        change();
        return ren.fire.At(5, 5) == 0;
    };
    EXPECT_TRUE(clears([&] { ren.RemoveRenderMode(RENDER_FIRE); }));
    EXPECT_TRUE(clears([&] { ren.RemoveDisplayMode(DISPLAY_PERS); }));
    EXPECT_FALSE(clears([&] { ren.RemoveRenderMode(RENDER_BASC); }));
    EXPECT_FALSE(clears([&] { ren.RemoveDisplayMode(DISPLAY_WARP); }));
}

TEST_F(Modes, EveryPresetShowsTheShowcaseDifferentlyAndLeavesItAlone)
{
    BuildShowcase(sim);
    for (int frame = 0; frame < 5; frame++)
        TickReproducibly(sim);
    const std::uint64_t state = StateHash(sim);
    const Random generator = sim.rng;

    // Equal pictures collapse into one entry, so the size matches only if no two presets draw
    // alike.
    std::set<std::vector<Pixel>> pictures;
    for (const RenderPreset& preset : Renderer::presets) {
        ren.ApplyPreset(preset);
        Draw();
        Draw();
        pictures.emplace(screen.Pixels().begin(), screen.Pixels().end());
    }
    EXPECT_EQ(pictures.size(), Renderer::presets.size());
    EXPECT_EQ(StateHash(sim), state);
    EXPECT_EQ(sim.rng, generator);
}

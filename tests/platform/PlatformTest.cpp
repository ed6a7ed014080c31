/*
 * Covers the path from a finished frame to the display. A frame is copied to SDL surfaces of
 * several formats and sizes, the pacing is fed with made-up times instead of a clock, and the real
 * main loop runs on SDL's dummy driver with close requests put into its queue.
 */
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/toolkit/WindowManager.h"
#include "platform/MainLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(BlitFrame, ConvertsAndScalesForAnySurface)
{
    const struct {
        int bits;
        Uint32 redMask, greenMask, blueMask, expected;
    } formats[] = {
        {32, 0xFF0000, 0xFF00, 0xFF, 0xF88010},
        {32, 0xFF, 0xFF00, 0xFF0000, 0x1080F8},
        {24, 0xFF0000, 0xFF00, 0xFF, 0xF88010},
        {16, 0xF800, 0x07E0, 0x001F, 31 << 11 | 32 << 5 | 2},
    };
    PixelBuffer frame(11, 21);
    // The lit pixel is the very last one, so an error in the row length or the scale would
    // misplace it. At scale 2 it has to fill x = 20 to 21 and y = 40 to 41.
    frame.At(10, 20) = 0xF88010;
    for (const auto& format : formats) {
        for (int scale : {1, 2}) {
            SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 11 * scale, 21 * scale, format.bits,
                                                       format.redMask, format.greenMask, format.blueMask, 0);
            BlitFrame(frame, scale, *target);
            for (int y = 0; y < target->h; y++) {
                for (int x = 0; x < target->w; x++) {
                    Uint32 value = 0;
                    const int bytes = format.bits / 8;
                    // Rows are found by the pitch, since they may be padded: 11 pixels of 3 bytes
                    // make 33. Copying just the pixel's own bytes keeps its neighbour out of the
                    // value.
                    std::memcpy(&value, static_cast<Uint8*>(target->pixels) + y * target->pitch + x * bytes, bytes);
                    ASSERT_EQ(value, x / scale == 10 && y / scale == 20 ? format.expected : 0)
                        << format.bits << " bits, scale " << scale << ", at " << x << "," << y;
                }
            }
            SDL_FreeSurface(target);
        }
    }
}

TEST(FramePacer, SleepsAwayWhatTheWorkLeavesOfAFrame)
{
    FramePacer pacer;
    int sleep = 0;
    float rate = 0;
    for (int frame = 0; frame < 300; frame++) {
        sleep = pacer.SleepAfterWork(5, 60);
        rate = pacer.RateAfterFrame(float(5 + sleep));
    }
    // 1000 / 60 - 5 is 11.67 ms, rounded to 12. The frame then lasts 17 ms, which gives the rate
    // below once the average has settled.
    EXPECT_EQ(sleep, 12);
    EXPECT_NEAR(rate, 1000.0 / 17, 0.01);
    // One frame of 100 ms is enough to bring the sleep down to 0, and it does not go negative.
    EXPECT_EQ(pacer.SleepAfterWork(100, 60), 0);
}

TEST(FramePacer, AveragesTheWorkWhileUncappedToo)
{
    FramePacer pacer;
    for (int frame = 0; frame < 300; frame++)
        ASSERT_EQ(pacer.SleepAfterWork(5, 2), 0);
    // 1000 / 60 - 5 ms, rounded: no first frame that sleeps as if the work had cost nothing.
    EXPECT_EQ(pacer.SleepAfterWork(5, 60), 12);
}

/// The real loop on SDL's driver that needs no display.
class MainLoopTest : public testing::Test {
protected:
    MainLoopTest() { first.Show(); }

    static void PostCloseRequest()
    {
        // The event waits in SDL's queue until the loop polls it.
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
    }

    // Members are initialised in the order of their declaration, so the driver is chosen before
    // the window starts SDL. The value itself is not used.
    int driverChosen = setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window{1, false};
    std::function<void()> periodicWork = [] {};
    // Calls through the member, so that a test can replace the work after the loop has been built;
    // passing the function itself would store a copy.
    MainLoop loop{window, [this] { periodicWork(); }};
    Graphics graphics;
    ui::WindowManager manager{graphics, loop};
    ui::Window first{{}, ui::ScreenSize};
};

TEST_F(MainLoopTest, DoesThePeriodicWorkAndFollowsTheScaleInTheFirstFrame)
{
    periodicWork = [&] { manager.Quit(); };
    manager.scale = 2;
    loop.RunMainLoop();
    // Quitting from the periodic work still lets that frame finish and count.
    EXPECT_EQ(manager.frameCount, 1);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 1258);
}

TEST_F(MainLoopTest, ACloseRequestEndsABlockingDialogueWithTheDefaultAnswer)
{
    // The pass with fastQuit comes last because it also stops the manager.
    for (bool fastQuit : {false, true}) {
        manager.fastQuit = fastQuit;
        PostCloseRequest();
        EXPECT_FALSE(ConfirmPrompt::Blocking("Title", "Question"));
        EXPECT_EQ(manager.GetWindow(), &first);
        EXPECT_EQ(manager.IsRunning(), !fastQuit);
    }
}

TEST_F(MainLoopTest, TheClipboardWorksWithoutX11)
{
    EXPECT_EQ(loop.GetClipboardText(), "");
    loop.SetClipboardText("abc");
    EXPECT_EQ(loop.GetClipboardText(), "abc");
}

} // namespace

#include "soak/Soup.h"
#include "support/FieldChecks.h"

#include <gtest/gtest.h>

// QUORVA_SOAK_FRAMES sets the length. Each soup has the next seed, so one that fails can be run again on its own.
TEST(Soak, SoupsKeepTheFieldSound)
{
    constexpr int FramesPerSoup = 50, FramesPerCheck = 5;
    const int wanted = SoakSetting("FRAMES", 300);
    int frames = 0, seed = SoakSeed();
    long particleSteps = 0;
    for (; frames < wanted; seed++) {
        std::fprintf(stderr, "soup %d\n", seed);
        const auto soup = std::make_unique<Soup>(seed);
        for (int frame = 1; frame <= FramesPerSoup; frame++, frames++) {
            soup->RunFrame();
            particleSteps += soup->Field().particleCount;
            // Not after every frame, since checking also tidies the maps.
            if (frame % FramesPerCheck == 0) {
                ASSERT_EQ(BrokenInvariant(soup->Field()), "") << "in frame " << frame;
            }
        }
    }
    ReportTally("soup: scenes", seed - SoakSeed());
    ReportTally("soup: frames", frames);
    ReportTally("soup: particle steps", particleSteps);
}

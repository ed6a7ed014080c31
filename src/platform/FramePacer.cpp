#include "platform/FramePacer.h"

#include "common/Maths.h"

namespace {

constexpr float MillisecondsPerSecond = 1000;
constexpr float HighestUncappedLimit = 2;

/// The weight of the newest frame. The cap must react within a few frames; the rate sets the time step, which should
/// change slowly.
constexpr float WorkTimeWeight = 0.2f;
constexpr float FrameTimeWeight = 0.05f;

void Smooth(float& average, float newest, float weight)
{
    average = average * (1 - weight) + newest * weight;
}

} // namespace

int FramePacer::SleepAfterWork(float workTime, float fpsLimit)
{
    Smooth(averageWorkTime, workTime, WorkTimeWeight);
    if (fpsLimit <= HighestUncappedLimit)
        return 0;
    const float spare = MillisecondsPerSecond / fpsLimit - averageWorkTime;
    return spare > 0 ? ToInt(spare + 0.5f) : 0;
}

float FramePacer::RateAfterFrame(float frameTime)
{
    Smooth(averageFrameTime, frameTime, FrameTimeWeight);
    return MillisecondsPerSecond / averageFrameTime;
}

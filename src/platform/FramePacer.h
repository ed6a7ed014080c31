#pragma once

/// The arithmetic of the frame-rate cap and of the measured rate. Times are in milliseconds.
class FramePacer {
public:
    /// Takes how long the work of a frame took, and gives how long to sleep to hold the limit; 0 for a limit of 2 or
    /// less, which is none. The work is averaged also then, so that a cap that is turned on starts from the truth.
    int SleepAfterWork(float workTime, float fpsLimit);

    /// Takes how long a frame took, sleep included, and gives the smoothed frames per second.
    float RateAfterFrame(float frameTime);

private:
    float averageWorkTime = 0;
    float averageFrameTime = 0;
};

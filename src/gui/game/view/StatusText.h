#pragma once

#include <string>

class GameController;
struct PointSample;

// The lines along the top of the field. With `debug` they tell more.

/// What is under the pointer, such as "Molten IRON, Temp: 1500.00, Pressure: 0.00".
std::string DescribeSample(const GameController& controller, const PointSample& sample, bool debug);
/// The second line of the debug display: the particle's slot, the position and the gravity there.
std::string DescribePosition(const PointSample& sample);

/// In the right corner, with the spectrum of a photon above it.
void DrawSampleStatus(const GameController& controller, const PointSample& sample, bool debug, int alpha);
/// In the right corner too.
void DrawRecordingStatus(int frameNumber);
/// In the left corner: the frame rate, and the modes that change what drawing does or shows.
void DrawFrameRateStatus(GameController& controller, const PointSample& sample, bool debug, int alpha);

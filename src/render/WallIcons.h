#pragma once

#include "graphics/PixelBuffer.h"

#include <optional>

/// The picture on a wall tool's button, laid out for 26 x 14 pixels; nothing for what is no wall type.
std::optional<PixelBuffer> GenerateWallIcon(int wall, int width, int height);

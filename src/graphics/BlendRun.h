#pragma once

#include "graphics/Pixel.h"

#include <cstdint>

/// Blended(pixels[n], over, alpha) for a run of pixels, to the bit, but four at a time. The alpha is 0 to 255.
void BlendRun(Pixel* pixels, int count, Pixel over, int alpha);
/// The same with an alpha of its own for each pixel, alphas[n] for pixels[n].
void BlendRun(Pixel* pixels, int count, Pixel over, const std::uint8_t* alphas);

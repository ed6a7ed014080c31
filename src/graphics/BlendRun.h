#pragma once

#include "graphics/Pixel.h"

/// Blended(pixels[n], over, alpha) for a run of pixels, to the bit, but four at a time. The alpha is 0 to 255.
void BlendRun(Pixel* pixels, int count, Pixel over, int alpha);

#pragma once

#include "graphics/Pixel.h"

/// The heat display's colour for a temperature in kelvin: from violet through green and red to magenta.
Pixel HeatColour(float kelvin);

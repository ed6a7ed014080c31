#pragma once

#include "gui/game/brushes/Brush.h"

#include <memory>

/// The ellipse, the rectangle, the triangle, and then a brush for each usable file in the folder "Brushes".
std::vector<std::unique_ptr<Brush>> BuildBrushList();

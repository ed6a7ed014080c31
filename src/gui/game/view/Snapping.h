#pragma once

#include "gui/toolkit/Point.h"

/// Turns `end` about `start` onto the nearest multiple of 45 degrees. It keeps its distance.
ui::Point SnapLineEnd(ui::Point start, ui::Point end);

/// The same onto the nearest diagonal, which makes a square of the rectangle between the two.
ui::Point SnapRectCorner(ui::Point start, ui::Point corner);

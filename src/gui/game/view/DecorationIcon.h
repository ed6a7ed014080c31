#pragma once

#include "gui/toolkit/Style.h"

/// The picture on the button of a decoration tool: what that DecoMode does, in the colour that it paints with.
PixelBuffer MakeDecorationIcon(int mode, ui::Colour paint);

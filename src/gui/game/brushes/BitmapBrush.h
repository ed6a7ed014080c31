#pragma once

#include "common/Bytes.h"
#include "gui/game/brushes/Brush.h"

/// A shape from a file of the user's, scaled to the brush's size.
class BitmapBrush final : public Brush {
public:
    /// `bytes` is a square of that side, row after row, in which values from 128 up are covered.
    BitmapBrush(ByteView bytes, int side);

private:
    void GenerateMask(BrushMask& mask) const override;
    /// The picture between its pixels.
    float Interpolate(float x, float y) const;

    int origSize; ///< the side, made odd so that there is a centre
    Bytes origBitmap;
};

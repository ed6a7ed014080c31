#pragma once

#include "graphics/Surface.h"
#include "render/Spot.h"

struct FigureState;

// What a particle can be drawn as, beyond its own pixel. All of it is clipped to the surface, which is passed by value
// so that the compiler knows that no pixel aliases its size.

/// Blends the colour into the four pixels beside `at` and the four at its corners.
void DrawHalo(Surface vid, Spot at, Pixel colour, int sideAlpha, int cornerAlpha);

void DrawBlob(Surface vid, Spot at, Pixel colour);
void DrawGlow(Surface vid, Spot at, Pixel colour, int alpha);
void DrawBlur(Surface vid, Spot at, Pixel colour);

/// A cross that starts with the alpha `brightness`, which may exceed 255.
void DrawSpark(Surface vid, Spot at, Pixel colour, float brightness);

/// A bright core with four arms, whose brightness is multiplied by `fade` from pixel to pixel.
void DrawFlare(Surface vid, Spot at, Pixel colour, float brightness, float fade);

void DrawSquareHead(Surface vid, Spot at, Pixel colour);
void DrawDiamondHead(Surface vid, Spot at, Pixel colour);

/// For a figure whose head is at `at`; with its jet boots, if it wears them.
void DrawLegs(Surface vid, Spot at, const FigureState& figure, Pixel colour);

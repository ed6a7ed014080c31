#pragma once

// Hue is in degrees; saturation, value and the channels run from 0 to 255.

/// For a hue of 360 or more only the grey part of the colour is added to what the outputs already hold.
void HsvToRgb(int h, int s, int v, int* r, int* g, int* b);

void RgbToHsv(int r, int g, int b, int* h, int* s, int* v);

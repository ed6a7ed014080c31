#pragma once

class Simulation;
class Surface;
struct Sign;

/// Draws the sign's box with its text, and the short stroke from the anchor towards the box.
void DrawSign(Surface& surface, const Sign& sign, const Simulation& sim);

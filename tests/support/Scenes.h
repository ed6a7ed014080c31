#pragma once

#include "common/Dimensions.h"

class Simulation;

// Scenes for tests, benchmarks and pictures. Each is built on an empty field.

/// A landscape with something for every display: a volcano, a bonfire by a wood, a lake, a prism, wind, a black hole
/// and a laboratory. It switches on ambient heat and Newtonian gravity.
void BuildShowcase(Simulation& sim);

/// After this many frames the showcase is at its best.
constexpr int ShowcaseFrames = 140;

/// One frame that waits for the gravity worker, so that the outcome depends on the seed alone.
void TickReproducibly(Simulation& sim);

// Scenes that put the simulation under load.

/// The pixels on which particles can live.
constexpr int InnerFieldPixels = (XRES - 2 * CELL) * (YRES - 2 * CELL);

/// Particles scattered inside solid edges and left to fall for 1,500 frames, so that slot order is shuffled as in play.
void BuildSettled(Simulation& sim, int type, int count);
/// Whole rows from the top, inside solid edges.
void BuildSolidBlock(Simulation& sim, int type, int count);
/// The Game of Life on half of all pixels.
void BuildLifeSoup(Simulation& sim);
/// 50,000 pixels of metal in a hundred wires, each driven by a battery.
void BuildLiveWires(Simulation& sim);
/// 100,000 scattered pixels of wood that have caught fire in 2,000 places.
void BuildBurningWood(Simulation& sim);
/// A full field of powders, liquids and solids that have begun to mix.
void BuildMixture(Simulation& sim);

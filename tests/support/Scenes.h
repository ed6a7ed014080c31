#pragma once

class Simulation;

// Scenes for tests, benchmarks and pictures. Each is built on an empty field.

/// A landscape with something for every display: a volcano, a bonfire by a wood, a lake, a prism, wind, a black hole
/// and a laboratory. It switches on ambient heat and Newtonian gravity.
void BuildShowcase(Simulation& sim);

/// After this many frames the showcase is at its best.
constexpr int ShowcaseFrames = 140;

/// One frame that waits for the gravity worker, so that the outcome depends on the seed alone.
void TickReproducibly(Simulation& sim);

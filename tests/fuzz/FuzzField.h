#pragma once

// The field on which inputs are played. One is kept for the whole run, since making a simulation is slow.

#include "fuzz/Fuzz.h"

#include <functional>

class Simulation;

/// Opens the content of a save file, if it is one; steps and draws the field, and saves it again.
void PlaySaveFile(ByteView file, unsigned choice);

/// The scene has this many particles, in the first slots, in a square of three by three pixels around (100, 100).
constexpr int SceneParticles = 9;

/// Lets `act` work on a small scene. If that changes a particle, the field is stepped and drawn.
void PlayOnScene(unsigned choice, const std::function<void(Simulation&)>& act);

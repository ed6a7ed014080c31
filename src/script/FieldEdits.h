#pragma once

class Simulation;

// What more than one of the script languages does to the field.

/// Simulation::CreatePart for any number as the placement: -1 when it is neither a slot nor a way of placing.
int CreateScriptedPart(Simulation& sim, int placement, int x, int y, int type);

enum class Reset { All, OnlyConductors };

/// Gives the particles of the first `slotCount` slots the temperature with which their element starts.
void ResetTemperatures(Simulation& sim, int slotCount, Reset which);

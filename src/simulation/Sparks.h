#pragma once

class Simulation;

/// Turns every spark back into its conductor, which cannot be sparked again for `restingFrames`. A spark whose `ctype`
/// names no element is killed.
void ResetSparks(Simulation& sim, int restingFrames);

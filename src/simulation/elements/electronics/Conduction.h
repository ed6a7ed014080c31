#pragma once

#include "simulation/ParticleRef.h"

/// Lets a spark on `conductor` work the switches and spark the conductors within two pixels.
void PassSparkOn(Simulation& sim, Self spark, int conductor);

/// Turns a spark back into its electrode, which then rests for longer than a conductor does.
void RestElectrode(Self spark);

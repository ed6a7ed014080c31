#pragma once

#include "simulation/Channels.h"
#include "simulation/FigureState.h"
#include "simulation/Grids.h"
#include "simulation/Sign.h"

#include <vector>

/// The content of a field at one moment, for undo. Settings, counters and what can be rebuilt are not part of it.
struct Snapshot {
    CellGrid<float> airPressure, airVelocityX, airVelocityY, airHeat;
    CellGrid<unsigned char> airBlockMap, heatBlockMap;
    std::vector<Particle> particles; ///< by slot, up to the last one in use
    PortalStore portalParticles;
    std::array<WirelessChannel, ChannelCount> wireless;
    CellGrid<float> gravityFieldX, gravityFieldY, gravityPotential, gravityMass;
    CellGrid<unsigned char> wallMap, electricityMap;
    CellGrid<float> fanVelocityX, fanVelocityY;
    std::array<FigureState, 256> fighters;
    FigureState player, player2;
    std::vector<Sign> signs;
};

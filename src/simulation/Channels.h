#pragma once

#include "simulation/Particle.h"

#include <algorithm>
#include <array>

/// Portals and wireless senders are tuned by their temperature, one channel to 100 K.
constexpr int ChannelCount = 101;

constexpr int ClampChannel(int channel)
{
    return std::clamp(channel, 0, ChannelCount - 1);
}

constexpr int ChannelOf(float kelvin)
{
    return ClampChannel(ToInt((kelvin - 73.15f) * 0.01f + 1));
}

/// A portal keeps what it swallows apart by the side that it came from: clockwise from the upper left.
constexpr int PortalSides = 8;
constexpr std::array<int, PortalSides> portalDirX = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<int, PortalSides> portalDirY = {-1, -1, -1, 0, 1, 1, 1, 0};

/// The particles under way on one side of one channel; type 0 marks a free place.
constexpr int PortalCapacity = 80;
using PortalQueue = std::array<Particle, PortalCapacity>;
using PortalStore = std::array<std::array<PortalQueue, PortalSides>, ChannelCount>;

/// The first free place in the queue, or null.
inline Particle* FreePlace(PortalQueue& queue)
{
    for (Particle& place : queue)
        if (!place.type)
            return &place;
    return nullptr;
}

struct WirelessChannel {
    int current; ///< what receivers hear in this frame
    int next;    ///< what has been sent in this frame
};

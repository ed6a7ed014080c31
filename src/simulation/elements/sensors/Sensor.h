#pragma once

#include "simulation/elements/Reach.h"
#include "simulation/elements/electronics/Sparks.h"

/// Sparks the conductors within two pixels.
inline void FireSensor(Self sensor)
{
    for (const Neighbour neighbour : sensor.Neighbours<2>())
        DriveConductor(sensor, neighbour);
}

/// The update of a sensor that watches the square of radius `tmp2` for a particle that `matches`. A find is noted in
/// `life`, and fires the sensor in the next frame.
template <typename Predicate>
Step UpdateRangeSensor(Self sensor, Predicate matches)
{
    constexpr int MaxRange = 25;
    sensor->tmp2 = std::min(sensor->tmp2, MaxRange);
    if (sensor->life != 0) {
        sensor->life = 0;
        FireSensor(sensor);
    }

    const int range = std::max(sensor->tmp2, 0);
    for (int dy = -range; dy <= range; dy++) {
        for (int dx = -range; dx <= range; dx++) {
            const Neighbour found = DistantMatterOrEnergy(sensor, dx, dy);
            if (found && (dx || dy) && matches(found)) {
                sensor->life = 1;
                return Step::Continue;
            }
        }
    }
    return Step::Continue;
}

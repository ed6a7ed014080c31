#pragma once

#include "simulation/Particle.h"

/// A void with a `ctype` takes only that type or, with the lowest bit of `tmp` set, all but that type.
constexpr bool VoidTakes(const Particle& hole, int type)
{
    return !hole.ctype || (hole.ctype == type) != bool(hole.tmp & 1);
}

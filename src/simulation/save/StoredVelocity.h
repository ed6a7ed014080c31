#pragma once

#include "common/Maths.h"

#include <algorithm>
#include <cstdint>

/// Every format keeps a component of a velocity in one byte, with 127 for rest.
struct StoredVelocity {
    float stepsPerUnit;

    constexpr std::uint8_t Encode(float velocity) const
    {
        return std::uint8_t(std::clamp(ToInt(velocity * stepsPerUnit + 127.5f), 0, 255));
    }
    constexpr float Decode(std::uint8_t stored) const { return float(stored - 127) / stepsPerUnit; }
};

constexpr StoredVelocity particleVelocity{16};
constexpr StoredVelocity fanVelocity{64};

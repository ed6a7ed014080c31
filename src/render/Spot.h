#pragma once

#include "simulation/Particle.h"

#include <cmath>
#include <optional>

/// A pixel at which something is drawn.
struct Spot {
    int x, y;

    bool operator==(const Spot&) const = default;

    /// Drops the fractions. Nothing for a position that is not finite, like the next.
    static std::optional<Spot> Truncated(float x, float y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        return Spot{ToInt(x), ToInt(y)};
    }

    static std::optional<Spot> Rounded(float x, float y) { return Truncated(x + 0.5f, y + 0.5f); }

    /// As Rounded, but nothing outside the field.
    static std::optional<Spot> OnField(float x, float y)
    {
        x += 0.5f, y += 0.5f;
        if (x > -1 && x < XRES && y > -1 && y < YRES)
            return Spot{int(x), int(y)};
        return std::nullopt;
    }
};

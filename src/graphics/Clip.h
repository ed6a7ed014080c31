#pragma once

#include <algorithm>
#include <cstdint>

/// A coordinate that may be the sum or the difference of a few ints.
using Wide = std::int64_t;

/// The coordinates from `begin` up to, but without, `end`.
struct Interval {
    int begin, end;

    int Size() const { return end - begin; }
};

/// What lies of `size` coordinates from `start` within 0 to limit - 1; its size is never negative.
inline Interval Clip(Wide start, Wide size, int limit)
{
    const Wide begin = std::clamp<Wide>(start, 0, limit);
    return {int(begin), int(std::clamp<Wide>(start + size, begin, limit))};
}

#pragma once

#include <cstdint>

/// A small, fast, seedable source of uniform 31-bit draws: the top bits of a 64-bit linear congruential sequence.
/// Every method takes exactly one draw. The order in which a call's arguments or an operator's operands are evaluated
/// is up to the compiler, so give each draw a statement of its own.
class Random {
public:
    static constexpr int Max = 0x7FFFFFFF;

    constexpr explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// Scrambles the seed, so that neighbouring seeds give unrelated sequences.
    constexpr void Seed(std::uint64_t seed)
    {
        seed += 0x9E3779B97F4A7C15;
        seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9;
        seed = (seed ^ seed >> 27) * 0x94D049BB133111EB;
        state = seed ^ seed >> 31;
    }

    /// 0 to Max.
    constexpr int Next()
    {
        state = state * 6364136223846793005 + 1442695040888963407;
        return int(state >> 33);
    }

    /// 0 to n - 1, for a positive n.
    constexpr int Below(int n) { return int(unsigned(Next()) % unsigned(n)); }

    /// `low` to `high`, both included.
    constexpr int Between(int low, int high) { return low + Below(high - low + 1); }

    constexpr bool OneIn(int n) { return Below(n) == 0; }

    /// True in `count` of `outOf` cases.
    constexpr bool Chance(int count, int outOf) { return Below(outOf) < count; }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state = 0;
};

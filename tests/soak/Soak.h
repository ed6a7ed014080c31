#pragma once

// What the soak tests share: their settings, their dice and their figures.

#include "common/Random.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

/// The number in the environment variable QUORVA_SOAK_<name>, or else `usual`.
inline int SoakSetting(const std::string& name, int usual)
{
    const char* text = std::getenv(("QUORVA_SOAK_" + name).c_str());
    return text ? std::atoi(text) : usual;
}

inline int SoakSeed()
{
    return SoakSetting("SEED", 1);
}

/// Prints a figure in the form that scripts/soak.sh adds up.
inline void ReportTally(const std::string& what, long count)
{
    std::printf("tally %8ld %s\n", count, what.c_str());
}

class Dice : public Random {
public:
    using Random::Random;

    /// One of the choices, of which there must be some.
    const auto& Pick(const auto& choices) { return std::data(choices)[Below(int(std::size(choices)))]; }

    /// The same for choices that have a `weight`, by which they are the more likely.
    const auto& PickByWeight(const auto& choices)
    {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        auto chosen = std::begin(choices);
        for (int rest = Below(total); rest >= chosen->weight; ++chosen)
            rest -= chosen->weight;
        return *chosen;
    }
};

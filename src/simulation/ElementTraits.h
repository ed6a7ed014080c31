#pragma once

// What the core, the elements and the renderer all need to know about particular elements.

#include "simulation/ElementIds.h"

#include <initializer_list>

/// The `life` of a new spark. It passes nothing on until that has been counted down once.
constexpr int NewSparkLife = 4;

constexpr int NewPhotonLife = 680;

/// The `life` of a switch or a powered material that is on.
constexpr int PowerOn = 10;

/// The `life` of a new stick figure.
constexpr int FullHealth = 100;

/// INVS lets everything through while the pressure is further from 0 than this.
constexpr float InvisibleOpensAt = 4;

/// A fixed set of elements, which answers without a branch.
class ElementSet {
public:
    constexpr ElementSet(std::initializer_list<int> types)
    {
        for (const int type : types)
            members[type] = true;
    }

    /// For an element ID.
    constexpr bool operator()(int type) const { return members[type]; }

private:
    bool members[QX_NUM] = {};
};

inline constexpr ElementSet FigureTypes = {QX_STKM, QX_STKM2, QX_FIGH};

constexpr bool IsFigure(int type)
{
    return IsElementId(type) && FigureTypes(type);
}

constexpr bool IsCloner(int type)
{
    return type == QX_CLNE || type == QX_PCLN || type == QX_BCLN || type == QX_PBCN;
}

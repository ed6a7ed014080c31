#pragma once

#include "simulation/ElementIds.h"

#include <array>

/// What a cell of the wall map holds.
enum WallId : unsigned char {
    WL_NONE,
    WL_CONDUCTIVE, ///< blocks everything, and conducts
    WL_EWALL,      ///< blocks everything unless powered
    WL_DETECTOR,
    WL_STREAMLINE,
    WL_FAN,
    WL_LIQUID, ///< lets only liquids in
    WL_ABSORB,
    WL_WALL,
    WL_AIRONLY,
    WL_POWDER, ///< lets only powders in
    WL_CONDUCTOR,
    WL_EHOLE,
    WL_GAS, ///< lets only gases in
    WL_GRAVITY,
    WL_ENERGY, ///< lets only energy particles in
};
constexpr int WallTypeCount = 16;

/// Marks the fans whose direction is being set. Like any value beyond the table, it acts as no wall.
constexpr int WL_FLOOD_MARK = 255;

constexpr bool WallConducts(int wall)
{
    return wall == WL_CONDUCTIVE || wall == WL_EWALL || wall == WL_DETECTOR || wall == WL_LIQUID ||
           wall == WL_CONDUCTOR || wall == WL_EHOLE;
}

struct WallType {
    unsigned colour;
    unsigned glowColour; ///< while powered
    int drawStyle;       ///< the renderer's fill pattern, 0 to 4
    const char* name;
    const char* description;
};
extern const std::array<WallType, WallTypeCount> wallTypes;

struct MenuSectionInfo {
    const char* icon; ///< one glyph of the font
    const char* name;
};
constexpr int MenuSectionCount = 15;
/// Indexed by the SC_ values.
extern const std::array<MenuSectionInfo, MenuSectionCount> menuSections;

/// The rule of a life-like automaton.
struct LifeRule {
    unsigned born;     ///< bit n: an empty pixel with n live neighbours comes alive
    unsigned survives; ///< bit n: a live cell with n live neighbours stays alive
    int states;        ///< 2, plus the generations for which a dying cell lingers

    constexpr bool Born(int neighbours) const { return born >> neighbours & 1; }
    constexpr bool Survives(int neighbours) const { return survives >> neighbours & 1; }
    /// The `tmp` of a cell that is fully alive.
    constexpr int AliveState() const { return states - 1; }
};

/// One variant of LIFE. A LIFE particle's `ctype` is the index of its variant.
struct LifeType {
    const char* name;
    unsigned colour;
    LifeRule rule;
    const char* description;
};
constexpr int LifeTypeCount = 24;
extern const std::array<LifeType, LifeTypeCount> lifeTypes;

constexpr bool IsLifeType(int variant)
{
    return unsigned(variant) < unsigned(LifeTypeCount);
}

/// The element IDs that old saves gave the variants of LIFE.
constexpr std::array<int, LifeTypeCount> legacyLifeIds = {78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
                                                          134, 135, 136, 137, 138, 139, 140, 142, 143, 144, 145, 146};

/// By element ID. For reference only: changes of state do not take or give heat.
extern const std::array<int, QX_NUM> latentHeat;

/*
 * Holds the fixed tables for walls, menu sections, variants of LIFE and latent heat, all built at
 * compile time. Rows are found by position, so moving or inserting one shifts the meaning of the
 * indices after it. The life rules are written as strings of digits, which Counts turns into the
 * bit sets that LifeRule tests. The header has to be included before the definitions: its extern
 * declarations give these constexpr arrays external linkage, which they would otherwise lack.
 */
#include "simulation/Tables.h"

#include <string_view>

namespace {

/// The neighbour counts of a rule in the usual notation, as a set of bits.
constexpr unsigned Counts(std::string_view digits)
{
    // Digit n sets bit n, so "23" gives 4 + 8 = 12, and a test for 3 neighbours reads 12 >> 3 & 1
    // = 1. The order of the digits does not matter, but the characters must be digits.
    unsigned counts = 0;
    for (const char digit : digits)
        counts |= 1u << (digit - '0');
    return counts;
}

} // namespace

// In the order of WallId: FAN is at index 5, the value of WL_FAN. A surplus row does not compile,
// but a missing one leaves a zeroed row with null strings at the end.
constexpr std::array<WallType, WallTypeCount> wallTypes = {{
    {0x808080, 0x000000, 0, "ERASE", "Erases walls."},
    {0xC0C0C0, 0x101010, 0, "CONDUCTIVE WALL", "Blocks everything. Conductive."},
    {0x808080, 0x808080, 0, "EWALL", "E-Wall. Becomes transparent when electricity is connected."},
    {0xFF8080, 0xFF2008, 1, "DETECTOR", "Detector. Generates electricity when a particle is inside."},
    {0x808080, 0x000000, 0, "STREAMLINE", "Streamline. Set start point of a streamline."},
    {0x8080FF, 0x000000, 1, "FAN", "Fan. Accelerates air. Use the line tool to set direction and strength."},
    {0xC0C0C0, 0x101010, 2, "LIQUID WALL", "Allows liquids, blocks all other particles. Conductive."},
    {0x808080, 0x000000, 1, "ABSORB WALL", "Absorbs particles but lets air currents through."},
    {0x808080, 0x000000, 3, "WALL", "Basic wall, blocks everything."},
    {0x3C3C3C, 0x000000, 1, "AIRONLY WALL", "Allows air, but blocks all particles."},
    {0x575757, 0x000000, 1, "POWDER WALL", "Allows powders, blocks all other particles."},
    {0xFFFF22, 0x101010, 2, "CONDUCTOR", "Conductor. Allows all particles to pass through and conducts electricity."},
    {0x242424, 0x101010, 0, "EHOLE", "E-Hole. absorbs particles, releases them when powered."},
    {0x579777, 0x000000, 1, "GAS WALL", "Allows gases, blocks all other particles."},
    {0xFFEE00, 0xAA9900, 4, "GRAVITY WALL",
     "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
    {0xFFAA00, 0xAA5500, 4, "ENERGY WALL", "Allows energy particles, blocks all other particles."},
}};

// The position is the section's number, from 0 for Walls to 14 for Decoration tools. Each icon is
// a single byte, not a UTF-8 sequence.
constexpr std::array<MenuSectionInfo, MenuSectionCount> menuSections = {{
    {"\xC1", "Walls"},
    {"\xC2", "Electronics"},
    {"\xD6", "Powered Materials"},
    {"\x99", "Sensors"},
    {"\xE2", "Force"},
    {"\xC3", "Explosives"},
    {"\xC5", "Gasses"},
    {"\xC4", "Liquids"},
    {"\xD0", "Powders"},
    {"\xD1", "Solids"},
    {"\xC6", "Radioactive"},
    {"\xCC", "Special"},
    {"\xD2", "Game Of Life"},
    {"\xD7", "Tools"},
    {"\xE4", "Decoration tools"},
}};

// Each rule lists the counts for birth, those for survival, and the states. LOTE has 4 states, so
// a live cell holds 3 and a dying one lingers for 4 - 2 = 2 generations. The order has to match
// legacyLifeIds as well, where SEED at index 12 pairs with 134. The notation in the descriptions
// is plain text, to be kept in step with the rule by hand.
constexpr std::array<LifeType, LifeTypeCount> lifeTypes = {{
    {"GOL", 0x0CAC00, {Counts("3"), Counts("23"), 2}, "Game Of Life: Begin 3/Stay 23"},
    {"HLIF", 0xFF0000, {Counts("36"), Counts("23"), 2}, "High Life: B36/S23"},
    {"ASIM", 0x0000FF, {Counts("345"), Counts("4567"), 2}, "Assimilation: B345/S4567"},
    {"2x2", 0xFFFF00, {Counts("36"), Counts("125"), 2}, "2x2: B36/S125"},
    {"DANI", 0x00FFFF, {Counts("3678"), Counts("34678"), 2}, "Day and Night: B3678/S34678"},
    {"AMOE", 0xFF00FF, {Counts("357"), Counts("1358"), 2}, "Amoeba: B357/S1358"},
    {"MOVE",
     0xFFFFFF,
     {Counts("368"), Counts("245"), 2},
     "'Move' particles. Does not move things.. it is a life type: B368/S245"},
    {"PGOL", 0xE05010, {Counts("357"), Counts("238"), 2}, "Pseudo Life: B357/S238"},
    {"DMOE", 0x500000, {Counts("35678"), Counts("5678"), 2}, "Diamoeba: B35678/S5678"},
    {"34", 0x500050, {Counts("34"), Counts("34"), 2}, "34: B34/S34"},
    {"LLIF", 0x505050, {Counts("345"), Counts("5"), 2}, "Long Life: B345/S5"},
    {"STAN", 0x5000FF, {Counts("3678"), Counts("235678"), 2}, "Stains: B3678/S235678"},
    {"SEED", 0xFBEC7D, {Counts("2"), Counts(""), 2}, "Seeds: B2/S"},
    {"MAZE", 0xA8E4A0, {Counts("3"), Counts("12345"), 2}, "Maze: B3/S12345"},
    {"COAG", 0x9ACD32, {Counts("378"), Counts("235678"), 2}, "Coagulations: B378/S235678"},
    {"WALL", 0x0047AB, {Counts("45678"), Counts("2345"), 2}, "Walled cities: B45678/S2345"},
    {"GNAR", 0xE5B73B, {Counts("1"), Counts("1"), 2}, "Gnarl: B1/S1"},
    {"REPL", 0x259588, {Counts("1357"), Counts("1357"), 2}, "Replicator: B1357/S1357"},
    {"MYST", 0x0C3C00, {Counts("3458"), Counts("05678"), 2}, "Mystery: B3458/S05678"},
    {"LOTE", 0xFF0000, {Counts("37"), Counts("3458"), 4}, "Living on the Edge: B37/S3458/4"},
    {"FRG2", 0x00FF00, {Counts("3"), Counts("124"), 3}, "Like Frogs rule: B3/S124/3"},
    {"STAR", 0x0000FF, {Counts("278"), Counts("3456"), 6}, "Like Star Wars rule: B278/S3456/6"},
    {"FROG", 0x00AA00, {Counts("34"), Counts("12"), 3}, "Frogs: B34/S12/3"},
    {"BRAN", 0xCCCC00, {Counts("246"), Counts("6"), 3}, "Brian 6: B246/S6/3"},
}};

// The array starts out zeroed, so an element that is not named here reads 0.
constexpr std::array<int, QX_NUM> latentHeat = [] {
    std::array<int, QX_NUM> heat{};
    heat[QX_WATR] = heat[QX_DSTW] = heat[QX_SLTW] = heat[QX_CBNW] = 7500;
    heat[QX_ICEI] = heat[QX_SNOW] = 1095;
    heat[QX_METL] = 919;
    return heat;
}();

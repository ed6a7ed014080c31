// Who may move into whose pixel.

#include "simulation/ElementTraits.h"
#include "simulation/Simulation.h"
#include "simulation/VoidFilter.h"

namespace {

using MoveRules = decltype(Simulation::moveRules);

constexpr int Figures[] = {QX_STKM, QX_STKM2, QX_FIGH};

/// The rule that follows from the two elements' properties.
Move GeneralRule(int moverId, const Element& mover, int occupantId, const Element& occupant)
{
    // The first test that matches decides, so the order of these is part of the rule.
    if (mover.Has(TYPE_ENERGY) && occupant.Has(TYPE_ENERGY))
        return Move::Enter;
    if (occupantId == QX_NEUT && mover.Has(PROP_NEUTPENETRATE))
        return Move::Blocked;
    if (moverId == QX_NEUT && occupant.Has(PROP_NEUTABSORB | PROP_NEUTPENETRATE))
        return Move::Swap;
    if (moverId == QX_NEUT && occupant.Has(PROP_NEUTPASS))
        return Move::Enter;
    // Equal weights block as well, so a particle does not change places with its own kind: 50
    // against 50 is Blocked, 50 against 49 is Swap. Gel blocks whatever the weights.
    if (occupant.Weight >= mover.Weight || occupantId == QX_GEL)
        return Move::Blocked;
    // Light passes through what is lighter and leaves it in place; other movers push it into the
    // pixel they came from.
    return moverId == QX_PHOT ? Move::Enter : Move::Swap;
}

/// Figures wade through fluids and walk into their portals and spawn points. Sparks never move.
void AddMoverExceptions(MoveRules& rules, const std::array<Element, QX_NUM>& elements)
{
    // Starts at the empty pixel, unlike the loops over occupants elsewhere. Figures thus enter
    // empty pixels rather than swap with them, and sparks are kept even from those.
    for (int occupant = 0; occupant < QX_NUM; occupant++) {
        const bool passable = occupant == QX_NONE || occupant == QX_PRTO || occupant == QX_SPAWN ||
                              occupant == QX_SPAWN2 || elements[occupant].Has(TYPE_LIQUID | TYPE_GAS);
        for (const int figure : Figures)
            rules[figure][occupant] = passable ? Move::Enter : Move::Blocked;
        rules[QX_SPRK][occupant] = Move::Blocked;
    }
}

/// The occupants that treat every mover alike. What "swaps" with a hole or with vibranium is swallowed.
void AddOccupantExceptions(MoveRules& rules, const std::array<Element, QX_NUM>& elements)
{
    for (int id = 1; id < QX_NUM; id++) {
        auto& row = rules[id];
        // Written after the figures' own rows, so these columns hold for figures too.
        row[QX_VACU] = row[QX_NBHL] = Move::Swap;
        // The answer hangs on pressure, power or the hole's filter, which ResolveMove looks up for
        // each move.
        row[QX_INVIS] = row[QX_PVOD] = row[QX_VOID] = Move::Depends;
        row[QX_CNCT] = row[QX_EMBR] = Move::Blocked;
        for (const int figure : Figures)
            row[figure] = Move::Blocked;
        if (elements[id].Has(TYPE_ENERGY))
            row[QX_VIBR] = row[QX_BVBR] = Move::Swap;
    }
    // Embers get into no occupied pixel, not even that of a hole.
    std::fill(rules[QX_EMBR].begin() + 1, rules[QX_EMBR].end(), Move::Blocked);
}

// Has to run last, since several pairs take back what the passes before have set: light enters
// QX_INVIS, whose column says Depends, and embers enter embers although their row was just
// blocked.
void AddPairExceptions(MoveRules& rules)
{
    const auto set = [&](int mover, Move move, std::initializer_list<int> occupants) {
        for (const int occupant : occupants)
            rules[mover][occupant] = move;
    };
    set(QX_PHOT, Move::Enter,
        {QX_WATR, QX_CLNE, QX_DSTW, QX_SLTW, QX_PHOT, QX_GLAS, QX_GLOW, QX_PCLN, QX_BCLN, QX_ISOZ, QX_ISZS, QX_INVIS,
         QX_FILT, QX_QRTZ, QX_PQRT, QX_PBCN, QX_BIZR, QX_BIZRG, QX_BIZRS});
    set(QX_PHOT, Move::Depends, {QX_LCRY});
    set(QX_DEST, Move::Blocked, {QX_DMND, QX_CLNE, QX_PCLN, QX_BCLN, QX_PBCN});
    set(QX_NEUT, Move::Enter, {QX_INVIS});
    set(QX_ELEC, Move::Enter, {QX_LCRY, QX_EXOT, QX_BIZR, QX_BIZRG, QX_BIZRS});
    set(QX_ELEC, Move::Swap, {QX_DEUT});
    set(QX_BIZR, Move::Enter, {QX_FILT});
    set(QX_BIZRG, Move::Enter, {QX_FILT});
    set(QX_ANAR, Move::Swap, {QX_VENT, QX_NWHL});
    set(QX_THDR, Move::Enter, {QX_THDR});
    set(QX_EMBR, Move::Enter, {QX_EMBR});
    set(QX_TRON, Move::Depends, {QX_SWCH});
}

// Swap is how a hole swallows, so a type that it does not take finds it solid.
Move VoidRule(const Particle& hole, int type)
{
    return VoidTakes(hole, type) ? Move::Swap : Move::Blocked;
}

Move EnterIf(bool open)
{
    return open ? Move::Enter : Move::Blocked;
}

} // namespace

// Fills the table from the general to the particular. Each pass overwrites the one before, so
// changing their order changes the rules. The elements' properties are read only here, and a
// change to them takes effect with the next build.
void Simulation::BuildMoveRules()
{
    // Nothing cannot move; the passes below leave this row alone.
    moveRules[QX_NONE].fill(Move::Blocked);
    for (int mover = 1; mover < QX_NUM; mover++) {
        moveRules[mover][QX_NONE] = Move::Swap;
        for (int occupant = 1; occupant < QX_NUM; occupant++)
            moveRules[mover][occupant] = GeneralRule(mover, elements[mover], occupant, elements[occupant]);
    }
    AddMoverExceptions(moveRules, elements);
    AddOccupantExceptions(moveRules, elements);
    AddPairExceptions(moveRules);
}

/// The rare part of MoveKindAt: what the occupant's state and the wall make of the table's rule.
Move Simulation::ResolveMove(Move rule, int type, int x, int y) const
{
    constexpr int ClearCrystal = 5; // the `life` above which liquid crystal lets light through

    const int cellX = x / CELL, cellY = y / CELL;
    const Particle& occupant = parts[pmap[y][x].Index()];
    // An empty map cell names no particle, so the occupant's own type counts only when the pixel
    // is taken.
    const int occupantType = pmap[y][x] ? ElementPart(occupant.type) : QX_NONE;

    // Crystal needs a `life` of 6 or more, and QX_INVIS opens to strong pressure of either sign.
    // QX_PVOD acts as a hole only at exactly PowerOn, while a switch admits QX_TRON from PowerOn
    // upwards. That last case returns at once, so the walls below have no say in it.
    if (rule == Move::Depends) {
        if (occupantType == QX_LCRY && (type == QX_ELEC || type == QX_PHOT))
            rule = EnterIf(occupant.life > ClearCrystal);
        else if (occupantType == QX_INVIS)
            rule = EnterIf(std::abs(airPressure[cellY][cellX]) > InvisibleOpensAt);
        else if (occupantType == QX_PVOD)
            rule = occupant.life == PowerOn ? VoidRule(occupant, type) : Move::Blocked;
        else if (occupantType == QX_VOID)
            rule = VoidRule(occupant, type);
        else if (occupantType == QX_SWCH && type == QX_TRON)
            return EnterIf(occupant.life >= PowerOn);
    }

    // A wall overrules the table, even where it says Enter.
    if (WallBlocks(x, y, type))
        return Move::Blocked;
    // An idle e-hole lets everything but solids pile up.
    if (wallMap[cellY][cellX] == WL_EHOLE && !electricityMap[cellY][cellX] && !elements[type].Has(TYPE_SOLID) &&
        !elements[occupantType].Has(TYPE_SOLID))
        return Move::Enter;
    // For all other walls the rule stands as the table or the occupant's state gave it.
    return rule;
}

// Looks only at the wall and the type, not at other particles. Kinds of wall not listed, and cells
// without one, block nothing.
bool Simulation::WallBlocks(int x, int y, int type) const
{
    const Element& element = ElementOf(type);
    switch (wallMap[y / CELL][x / CELL]) {
    case WL_CONDUCTIVE:
    case WL_WALL:
    case WL_AIRONLY: return true;
    // Blocks only while its cell carries no electricity.
    case WL_EWALL: return !electricityMap[y / CELL][x / CELL];
    // The liquid and powder walls go by how an element falls, the gas and energy walls by its type
    // flags.
    case WL_LIQUID: return element.Falldown != FALL_LIQUID;
    case WL_POWDER: return element.Falldown != FALL_POWDER;
    case WL_GAS: return !element.Has(TYPE_GAS);
    case WL_ENERGY: return !element.Has(TYPE_ENERGY);
    default: return false;
    }
}

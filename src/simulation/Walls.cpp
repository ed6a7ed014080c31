// Building walls, and the electricity that runs through them.

#include "simulation/Shapes.h"
#include "simulation/Simulation.h"
#include "simulation/SpanFlood.h"

namespace {

// The cell itself is part of the 3 by 3 block, so a streamline also counts as near its own cell.
bool StreamlineNear(const Simulation& sim, int cellX, int cellY)
{
    for (int y = cellY - 1; y <= cellY + 1; y++)
        for (int x = cellX - 1; x <= cellX + 1; x++)
            if (InCellGrid(x, y) && sim.wallMap[y][x] == WL_STREAMLINE)
                return true;
    return false;
}

// All building below ends here. A refused request leaves the cell as it was, without any report to
// the caller.
void SetWall(Simulation& sim, int cellX, int cellY, int wall)
{
    const bool known = unsigned(wall) < unsigned(WallTypeCount) || wall == WL_FLOOD_MARK;
    if (!known || !InCellGrid(cellX, cellY) || (wall == WL_STREAMLINE && StreamlineNear(sim, cellX, cellY)))
        return;
    // Laying a fan over an existing one resets its velocity too.
    if (wall == WL_FAN)
        sim.fanVelocityX[cellY][cellX] = sim.fanVelocityY[cellY][cellX] = 0;
    // Has to come before the write below, since removing a gravity wall is noticed by the old
    // content of the cell.
    if (wall == WL_GRAVITY || sim.wallMap[cellY][cellX] == WL_GRAVITY)
        sim.gravWallChanged = true;
    sim.wallMap[cellY][cellX] = wall;
}

/// Row by row, between two corner cells that are in order.
void SetWalls(Simulation& sim, int left, int top, int right, int bottom, int wall)
{
    // The clamping spares a walk over cells outside the grid, which SetWall would refuse one by
    // one.
    for (int y = std::max(top, 0); y <= std::min(bottom, YCELLS - 1); y++)
        for (int x = std::max(left, 0); x <= std::min(right, XCELLS - 1); x++)
            SetWall(sim, x, y, wall);
}

} // namespace

void Simulation::CreateWall(int x, int y, int wall)
{
    SetWall(*this, x / CELL, y / CELL, wall);
}

void Simulation::CreateWalls(int x, int y, int radiusX, int radiusY, int wall, const BrushMask* brush)
{
    // A streamline takes one cell whatever the brush, as its neighbours would be refused anyway.
    if (wall == WL_STREAMLINE)
        return CreateWall(x, y, wall);
    // Of a brush mask just the radii count, not its shape. A radius smaller than CELL gives a
    // reach of 0, which sets the centre cell alone.
    const int reachX = (brush ? brush->radiusX : radiusX) / CELL, reachY = (brush ? brush->radiusY : radiusY) / CELL;
    SetWalls(*this, x / CELL - reachX, y / CELL - reachY, x / CELL + reachX, y / CELL + reachY, wall);
}

void Simulation::CreateWallLine(int x1, int y1, int x2, int y2, int radiusX, int radiusY, int wall,
                                const BrushMask* brush)
{
    ForEachOnLine(x1, y1, x2, y2, radiusX + radiusY == 0,
                  [&](int x, int y) { CreateWalls(x, y, radiusX, radiusY, wall, brush); });
}

void Simulation::CreateWallBox(int x1, int y1, int x2, int y2, int wall)
{
    SetWalls(*this, std::min(x1, x2) / CELL, std::min(y1, y2) / CELL, std::max(x1, x2) / CELL, std::max(y1, y2) / CELL,
             wall);
}

// Returns 0 just when erasing is asked for, with MatchStart, at a point without a wall; in the
// other cases 1, even if nothing changes.
int Simulation::FloodWalls(int x, int y, int wall, int match)
{
    if (!InField(x, y))
        return 1;
    if (match == MatchStart) {
        if (wall == WL_NONE && !WallAt(x, y))
            return 0;
        // Erasing follows the wall found under the point, while building spreads through the empty
        // cells around it.
        match = wall == WL_NONE ? WallAt(x, y) : WL_NONE;
    }
    if (WallAt(x, y) != match)
        return 1;

    // A cell may keep its type (a streamline too near another), so the flood notes where it has been.
    CellGrid<bool> visited{};
    const auto open = [&](int cellX, int cellY) {
        return InCellGrid(cellX, cellY) && wallMap[cellY][cellX] == match && !visited[cellY][cellX];
    };
    const auto fill = [&](int startX, int cellY) {
        // The span is measured in full before its cells change, because open compares the wall map
        // with the type being replaced.
        const Span span = Span::Around(startX, cellY, 0, XCELLS - 1, open);
        for (int cellX = span.left; cellX <= span.right; cellX++) {
            SetWall(*this, cellX, cellY, wall);
            visited[cellY][cellX] = true;
        }
        return span;
    };
    FloodSpans(x / CELL, y / CELL, fill, [&](const Span& span, int cellX, int direction) {
        return RowIf(open(cellX, span.y + direction), span.y + direction);
    });
    return 1;
}

// Charges the conducting walls connected to a cell. The new charge of 16 is above Recovered, so
// cells already reached are no longer ready, and the flood needs no record of where it has been.
void Simulation::ElectrifyWalls(int cellX, int cellY)
{
    constexpr int FullCharge = 16;
    constexpr int Recovered = 7; // a cell can be powered again once its charge is down to this

    const auto conducts = [&](int x, int y) { return InCellGrid(x, y) && WallConducts(wallMap[y][x]); };
    // A charge of 7 lets a cell in, one of 8 keeps it out.
    const auto ready = [&](int x, int y) { return conducts(x, y) && electricityMap[y][x] <= Recovered; };
    if (!ready(cellX, cellY))
        return;

    const auto fill = [&](int x, int y) {
        const Span span = Span::Around(x, y, 0, XCELLS - 1, ready);
        std::fill_n(&electricityMap[y][span.left], span.right - span.left + 1, FullCharge);
        return span;
    };
    // Wires one cell wide cross without touching.
    FloodSpans(cellX, cellY, fill, [&](const Span& span, int x, int direction) {
        const int row = span.y + direction;
        // An upright wire at column 5 going down from row 10 over a level wire in row 11 goes on
        // in row 12 and leaves row 11 uncharged. The test uses conducts, not ready, so a level
        // wire that still holds a charge is crossed as well.
        if (CrossesWire(span, direction, conducts))
            return RowIf(ready(x, row + direction), row + direction);
        // The same crossing seen from the level wire: a span from 3 to 9 does not enter a thin
        // upright wire at column 5. At column 3 or 9 the wires form a joint instead, and the
        // charge turns into it.
        const bool crossed =
            !span.IsEnd(x) && IsThinWire(x, row, conducts) && IsThinWire(x, span.y - direction, conducts);
        return RowIf(ready(x, row) && !crossed, row);
    });
}

void Simulation::SetEdgeMode(int mode)
{
    // Any mode other than EDGE_SOLID ends up as EDGE_VOID.
    edgeMode = mode == EDGE_SOLID ? EDGE_SOLID : EDGE_VOID;
    const int wall = edgeMode == EDGE_SOLID ? WL_WALL : WL_NONE;
    // The outermost ring of cells is overwritten whatever it held, so leaving solid mode clears
    // it.
    for (const int y : {0, YCELLS - 1})
        SetWalls(*this, 0, y, XCELLS - 1, y, wall);
    for (const int x : {0, XCELLS - 1})
        SetWalls(*this, x, 0, x, YCELLS - 1, wall);
}

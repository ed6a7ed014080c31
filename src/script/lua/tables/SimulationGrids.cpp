// The `simulation` table: the grids of the air and of gravity. Coordinates are cells.

#include "script/lua/Call.h"
#include "script/lua/CellRectangle.h"
#include "script/lua/tables/Tables.h"
#include "simulation/Simulation.h"

#include <cmath>
#include <limits>

namespace lua {

namespace {

ui::Point CellArgument(Call& call)
{
    const ui::Point cell{call.NumberOnly(1), call.NumberOnly(2)};
    // Only the corner is checked here. The extent of a rectangle goes on to `CellRectangle` as the
    // script gave it.
    if (!InCellGrid(cell.x, cell.y))
        call.Fail("coordinates out of range (%d,%d)", cell.x, cell.y);
    return cell;
}

/// (x, y, value) sets a cell, and (x, y, width, height, value) a rectangle.
int WriteGrid(Call& call, CellGrid<float>& grid, float min, float max)
{
    const ui::Point cell = CellArgument(call);
    // Exactly three arguments mean a single cell. With any other count the size is read from 3 and
    // 4 and the value from 5.
    const bool single = call.count == 3;
    const ui::Point size = single ? ui::Point{1, 1} : ui::Point{call.NumberOnly(3), call.NumberOnly(4)};
    const float value = float(call.NumberOnlyNum(single ? 3 : 5));
    // NaN is replaced by 0 before clamping, because comparisons with it are false and limits alone
    // may not stop it.
    CellRectangle(cell.x, cell.y, size.x, size.y).Fill(grid, std::isnan(value) ? 0 : ClampFloat(value, min, max));
    return 0;
}

/// (x, y) reads a cell.
int AccessGrid(Call& call, CellGrid<float>& grid, float min, float max)
{
    if (call.count != 2)
        return WriteGrid(call, grid, min, max);
    const ui::Point cell = CellArgument(call);
    // The grids are stored by rows, so y is the first index.
    return call.Return(grid[cell.y][cell.x]);
}

// One function for three grids of the air, which share the same symmetric limits.
template <CellGrid<float> Air::*grid>
int AccessAirFlow(Call& call)
{
    return AccessGrid(call, call.Sim().air.*grid, -MaxPressure, MaxPressure);
}

int AmbientHeat(Call& call)
{
    return AccessGrid(call, call.Sim().air.ambientHeat, MIN_TEMP, MAX_TEMP);
}

int GravMap(Call& call)
{
    constexpr float Limit = std::numeric_limits<float>::max();
    // Goes to `WriteGrid` directly, so two arguments do not read a cell here as they do for the
    // other grids. The limits are the largest finite floats, which leave finite values alone.
    return WriteGrid(call, call.Sim().gravityMass, -Limit, Limit);
}

int ResetPressure(Call& call)
{
    const ui::Point corner = call.OptPoint(1, 0);
    // One or two arguments clear a single cell. With none, the corner is (0, 0) and the size falls
    // back to the whole grid.
    const bool single = call.count == 1 || call.count == 2;
    const ui::Point size = single ? ui::Point{1, 1} : ui::Point{call.Opt(3, XCELLS), call.Opt(4, YCELLS)};
    CellRectangle::Folded(corner.x, corner.y, size.x, size.y).Fill(call.Sim().air.pressure, 0);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"pressure", Bind<AccessAirFlow<&Air::pressure>>},
    {"velocityX", Bind<AccessAirFlow<&Air::velocityX>>},
    {"velocityY", Bind<AccessAirFlow<&Air::velocityY>>},
    {"ambientHeat", Bind<AmbientHeat>},
    {"gravMap", Bind<GravMap>},
    {"resetPressure", Bind<ResetPressure>},
};

} // namespace

void AddGridFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua

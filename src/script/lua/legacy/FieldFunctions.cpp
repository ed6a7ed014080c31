// Particles, and the grids of air, gravity, walls and electricity.

#include "gui/game/GameController.h"
#include "script/lua/CellRectangle.h"
#include "script/lua/Checks.h"
#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

namespace lua::legacy {
namespace {

int Create(Call& call)
{
    // Negative coordinates are mirrored, not refused: -5 means 5.
    const int x = Absolute(call.Opt(1, 0)), y = Absolute(call.Opt(2, 0));
    RequireInField(call, x, y);
    // A number must be the ID of an enabled element. Anything else is taken as a name, with "dust"
    // when it is absent.
    const int type = call.IsNumeric(3) ? NumberedElement(call, 3) : NamedElement(call, 3);
    return call.Return(call.Sim().CreatePart(PlaceNormally, x, y, type));
}

/// Takes a slot, or a pixel.
int Delete(Call& call)
{
    // A second argument of -1 counts as absent: (5) and (5, -1) both delete slot 5, while (5, -2)
    // deletes at the pixel (5, 2).
    const int first = Absolute(call.Opt(1, 0)), second = call.Opt(2, -1);
    if (second == -1 && IsSlot(first))
        call.Sim().KillPart(first);
    else if (InField(first, Absolute(second)))
        call.Sim().DeletePartAt(first, Absolute(second));
    else
        call.Fail("Invalid coordinates or particle ID");
    return 0;
}

int GetLastActiveIndex(Call& call)
{
    return call.Return(call.Sim().lastActiveIndex);
}

int RewindCursor(Call& call)
{
    // One before the first slot, because AdvanceCursor increments before it looks.
    call.host.legacyState.indexCursor = -1;
    return 0;
}

// Moves the shared cursor to the next slot in use and tells whether there was one. With particles
// in slots 0 and 4 only, the calls after a rewind stop at 0, then at 4, and then return false.
int AdvanceCursor(Call& call)
{
    int& cursor = call.host.legacyState.indexCursor;
    while (++cursor < NPART)
        if (call.Sim().parts[cursor].type)
            return call.Return(true);
    // The loop ends with the cursor at NPART, which is no slot, so it is put back into range. A
    // new walk begins with `start_getPartIndex`.
    cursor = 0;
    return call.Return(false);
}

int GetCursor(Call& call)
{
    // The -1 of a rewound cursor is reported as 0, so scripts do not see a negative slot.
    return call.Return(std::max(call.host.legacyState.indexCursor, 0));
}

int ResetSpark(Call& call)
{
    call.host.Controller().ResetSpark();
    return 0;
}

/// The first four arguments; by default the whole grid.
CellRectangle CellsArgument(const Call& call)
{
    const ui::Point corner = call.OptPoint(1, 0);
    const ui::Point size{call.Opt(3, XCELLS), call.Opt(4, YCELLS)};
    return CellRectangle::Folded(corner.x, corner.y, size.x, size.y);
}

int FillGrid(const Call& call, CellGrid<float>& grid)
{
    // The value is clamped to this limit on both sides: 1000 is stored as 256, and -1000 as -256.
    constexpr int Limit = 256;
    CellsArgument(call).Fill(grid, float(std::clamp(call.Opt(5, 0), -Limit, Limit)));
    return 0;
}

int ZeroGrids(const Call& call, std::initializer_list<CellGrid<float>*> grids)
{
    // Read once, so that all the grids are cleared over the same cells.
    const CellRectangle cells = CellsArgument(call);
    for (CellGrid<float>* grid : grids)
        cells.Fill(*grid, 0);
    return 0;
}

int SetPressure(Call& call)
{
    return FillGrid(call, call.Sim().airPressure);
}

int SetGravity(Call& call)
{
    return FillGrid(call, call.Sim().gravityMass);
}

int ResetGravityField(Call& call)
{
    NewtonianGravity& gravity = call.Sim().gravity;
    // The two field components and the potential are cleared together, which keeps them consistent
    // within the rectangle.
    return ZeroGrids(call, {&gravity.fieldX, &gravity.fieldY, &gravity.potential});
}

int ResetVelocity(Call& call)
{
    return ZeroGrids(call, {&call.Sim().airVelocityX, &call.Sim().airVelocityY});
}

/// A rectangle for exactly five arguments; otherwise the cell nearest to the first two.
CellRectangle MapCellsArgument(const Call& call)
{
    const ui::Point corner = call.OptPoint(1, 0);
    const ui::Point size{call.Opt(3, XCELLS), call.Opt(4, YCELLS)};
    // With other counts the third argument need not be a width. In (10, 20, 5) the 5 is the value
    // for the one cell, and the size read above is dropped.
    if (call.count != 5)
        return CellRectangle::Folded(corner.x, corner.y, 1, 1);
    return {Absolute(corner.x), Absolute(corner.y), Absolute(size.x), Absolute(size.y)};
}

/// The last argument, however many there are.
unsigned char MapValueArgument(const Call& call)
{
    // Only the low byte is kept, since the maps hold unsigned chars: 257 becomes 1. The count is
    // tested first because without arguments there is no last one.
    return call.count > 0 ? call.Opt(call.count, 0) & 0xFF : 0;
}

int SetWallMap(Call& call)
{
    // CheckedWall sees the value before Fill starts, so an error from it leaves the map as it was.
    // The electricity map below takes any byte.
    MapCellsArgument(call).Fill(call.Sim().wallMap, CheckedWall(call, MapValueArgument(call)));
    return 0;
}

int SetElectricityMap(Call& call)
{
    MapCellsArgument(call).Fill(call.Sim().electricityMap, MapValueArgument(call));
    return 0;
}

// The map is a template argument, so each map gets a plain function of its own that needs no
// upvalue.
template <CellGrid<unsigned char> Simulation::*map>
int GetMapCell(Call& call)
{
    const int x = Absolute(call.Opt(1, 0)), y = Absolute(call.Opt(2, 0));
    // Checked after mirroring and before the grid is indexed, row first.
    if (!InCellGrid(x, y))
        call.Fail("Out of range");
    return call.Return((call.Sim().*map)[y][x]);
}

constexpr NamedFunction Functions[] = {
    {"create", Bind<Create>},
    {"delete", Bind<Delete>},
    {"get_numOfParts", Bind<GetLastActiveIndex>},
    {"start_getPartIndex", Bind<RewindCursor>},
    {"next_getPartIndex", Bind<AdvanceCursor>},
    {"getPartIndex", Bind<GetCursor>},
    {"reset_spark", Bind<ResetSpark>},
    {"set_pressure", Bind<SetPressure>},
    {"set_gravity", Bind<SetGravity>},
    {"reset_gravity_field", Bind<ResetGravityField>},
    {"reset_velocity", Bind<ResetVelocity>},
    {"set_wallmap", Bind<SetWallMap>},
    {"get_wallmap", Bind<GetMapCell<&Simulation::wallMap>>},
    {"set_elecmap", Bind<SetElectricityMap>},
    {"get_elecmap", Bind<GetMapCell<&Simulation::electricityMap>>},
};

} // namespace

void AddFieldFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy

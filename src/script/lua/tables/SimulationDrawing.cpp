// The `simulation` table: painting particles, walls, tools and decorations onto the field.

#include "gui/game/GameModel.h"
#include "script/lua/Call.h"
#include "script/lua/Checks.h"
#include "script/lua/tables/Tables.h"
#include "simulation/Simulation.h"
#include "simulation/tools/SimTool.h"

namespace lua {

namespace {

// Used for both axes where a script leaves out the radii of a brush. Walls do not use it; their
// radii fall back to 0.
constexpr int DefaultRadius = 5;

/// A point that is left out lies outside the field.
ui::Point PointArgument(Call& call, int first)
{
    return call.OptPoint(first, -1);
}

/// What the left button draws, unless the argument is given.
int TypeArgument(Call& call, int argument)
{
    // There may be no active tool, and then the type falls back to `QX_NONE`.
    const Tool* tool = call.host.Model().GetActiveTool(LeftTool);
    return call.Opt(argument, tool ? tool->GetToolNumber() : QX_NONE);
}

int FlagsArgument(Call& call, int argument)
{
    // Without the argument, a script draws with the replace mode that the simulation has at that
    // moment.
    return call.Opt(argument, call.Sim().replaceModeFlags);
}

int WallArgument(Call& call, int argument)
{
    // The check also runs on the fallback, so each wall function below passes on only a number
    // that went through `CheckedWall`.
    return CheckedWall(call, call.Opt(argument, WL_WALL));
}

/// The wind is no tool of the simulation, and is numbered after them.
int WindToolId(const Simulation& sim)
{
    return int(sim.tools.size());
}

int ToolArgument(Call& call, int argument)
{
    const int tool = call.Opt(argument, TOOL_HEAT);
    // The upper bound is inclusive to let the wind through. With ten tools, 0 to 9 are tools, 10
    // is the wind and 11 fails. Callers must therefore compare the result with `WindToolId` before
    // they hand it to the simulation as a tool.
    if (tool < 0 || tool > WindToolId(call.Sim()))
        call.Fail("Invalid tool id '%d'", tool);
    return tool;
}

float StrengthArgument(Call& call, int argument)
{
    return float(call.OptNum(argument, 1));
}

/// Red, green, blue, alpha and the mode.
Decoration DecorationArguments(Call& call, int first)
{
    // Takes five arguments in a row from `first` on. Without them the colour is opaque white, and
    // the mode is `DECO_DRAW`.
    return {call.Opt(first, 255), call.Opt(first + 1, 255), call.Opt(first + 2, 255), call.Opt(first + 3, 255),
            call.Opt(first + 4, DECO_DRAW)};
}

/// One of the user's brushes, lent to a script in the size that it asks for.
class BorrowedBrush {
public:
    // The user's radius is saved in the initialisers, before the body sets another. If a check
    // fails, the destructor does not run for the unfinished object, but the brush has not been
    // changed by then either. Keep `SetRadius` as the last step for this reason.
    BorrowedBrush(Call& call, int radiusArgument, int brushArgument)
        : brush(Find(call, call.Opt(brushArgument, 0))), usersRadius(brush.GetRadius())
    {
        const ui::Point radius = call.OptPoint(radiusArgument, DefaultRadius);
        // The added 1 lets `MaxRadius` itself pass on either axis.
        if (!radius.IsWithin({Brush::MaxRadius + 1, Brush::MaxRadius + 1}))
            call.Fail("Invalid brush radius (%d,%d)", radius.x, radius.y);
        brush.SetRadius(radius);
    }
    // Gives the user's size back. Where the object is a temporary inside a drawing call, this
    // happens at the end of the whole statement, after the simulation has used the mask.
    ~BorrowedBrush() { brush.SetRadius(usersRadius); }
    // A copy would restore the radius a second time, possibly while the other object is still
    // drawing.
    BorrowedBrush(const BorrowedBrush&) = delete;
    BorrowedBrush& operator=(const BorrowedBrush&) = delete;

    const Brush& Get() const { return brush; }
    const BrushMask& Mask() const { return brush.GetMask(); }

private:
    static Brush& Find(Call& call, int index)
    {
        const auto& brushes = call.host.Model().GetBrushList();
        // The cast turns a negative index into a huge one, -1 into 4294967295, so one comparison
        // covers both ends.
        if (unsigned(index) >= brushes.size())
            call.Fail("Invalid brush id '%d'", index);
        return *brushes[index];
    }

    // Must stay declared before `usersRadius`: members are initialised in this order, and the
    // radius is read through this reference.
    Brush& brush;
    ui::Point usersRadius;
};

int CreateParts(Call& call)
{
    const ui::Point at = PointArgument(call, 1);
    // Type and flags are read before the brush is borrowed, so a bad argument among them cannot
    // raise an error while the user's brush has the script's size.
    const int type = TypeArgument(call, 5), flags = FlagsArgument(call, 7);
    call.Sim().CreateParts(at.x, at.y, type, BorrowedBrush(call, 3, 6).Mask(), flags);
    // A constant, not a count of the particles made.
    return call.Return(0);
}

int CreateLine(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    const int type = TypeArgument(call, 7), flags = FlagsArgument(call, 9);
    call.Sim().CreateLine(from.x, from.y, to.x, to.y, type, BorrowedBrush(call, 5, 8).Mask(), flags);
    return 0;
}

int CreateBox(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    // A box has no brush, so the flags follow the type directly, at 6 instead of 9 as for a line.
    const int type = TypeArgument(call, 5), flags = FlagsArgument(call, 6);
    call.Sim().CreateBox(from.x, from.y, to.x, to.y, type, flags);
    return 0;
}

int FloodParts(Call& call)
{
    const ui::Point at = PointArgument(call, 1);
    const int type = TypeArgument(call, 3), match = call.Opt(4, MatchStart), flags = FlagsArgument(call, 5);
    return call.Return(call.Sim().FloodParts(at.x, at.y, type, match, flags));
}

int CreateWalls(Call& call)
{
    // Radii that are left out are 0 here, not `DefaultRadius` as for the particle brushes.
    const ui::Point at = PointArgument(call, 1), radius = call.OptPoint(3, 0);
    call.Sim().CreateWalls(at.x, at.y, radius.x, radius.y, WallArgument(call, 5));
    return call.Return(1);
}

int CreateWallLine(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3), radius = call.OptPoint(5, 0);
    call.Sim().CreateWallLine(from.x, from.y, to.x, to.y, radius.x, radius.y, WallArgument(call, 7));
    return 0;
}

int CreateWallBox(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    call.Sim().CreateWallBox(from.x, from.y, to.x, to.y, WallArgument(call, 5));
    return 0;
}

int FloodWalls(Call& call)
{
    const ui::Point at = PointArgument(call, 1);
    const int match = call.Opt(4, MatchStart);
    return call.Return(call.Sim().FloodWalls(at.x, at.y, WallArgument(call, 3), match));
}

int ToolBrush(Call& call)
{
    const ui::Point at = PointArgument(call, 1);
    const float strength = StrengthArgument(call, 7);
    // The wind does nothing here and still answers 0. Its number lies one past the last tool, so
    // it must not reach the simulation.
    if (const int tool = ToolArgument(call, 5); tool != WindToolId(call.Sim()))
        call.Sim().ToolBrush(at.x, at.y, tool, BorrowedBrush(call, 3, 6).Mask(), strength);
    return call.Return(0);
}

int ToolLine(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    const float strength = StrengthArgument(call, 9);
    const int tool = ToolArgument(call, 7);
    // Borrowed last, after the other arguments have been checked, and under a name because both
    // branches need it: the wind takes the brush itself, the simulation only its mask.
    const BorrowedBrush brush(call, 5, 8);
    // The wind is a tool of the model and is looked up there by its identifier. It gets no
    // strength, so argument 9 has no effect on it.
    if (tool == WindToolId(call.Sim()))
        call.host.Model().FindToolByIdentifier("DEFAULT_UI_WIND")->DrawLine(call.Sim(), brush.Get(), from, to, false);
    else
        call.Sim().ToolLine(from.x, from.y, to.x, to.y, tool, strength, brush.Mask());
    return 0;
}

int ToolBox(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    const float strength = StrengthArgument(call, 6);
    const int tool = ToolArgument(call, 5);
    // The wind has no box. The call answers 0 without drawing, where other tools draw and return
    // nothing.
    if (tool == WindToolId(call.Sim()))
        return call.Return(0);
    call.Sim().ToolBox(from.x, from.y, to.x, to.y, tool, strength);
    return 0;
}

int DecoBrush(Call& call)
{
    const ui::Point at = PointArgument(call, 1);
    // The decoration starts at 5 and takes 5 to 9: four channels and the mode. This is why the
    // brush number stands at 10.
    const Decoration decoration = DecorationArguments(call, 5);
    call.Sim().DecoBrush(at.x, at.y, decoration, BorrowedBrush(call, 3, 10).Mask());
    return 0;
}

int DecoLine(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    // Two points and the radii come first, so the decoration takes 7 to 11 and the brush number is
    // 12.
    const Decoration decoration = DecorationArguments(call, 7);
    call.Sim().DecoLine(from.x, from.y, to.x, to.y, decoration, BorrowedBrush(call, 5, 12).Mask());
    return 0;
}

int DecoBox(Call& call)
{
    const ui::Point from = PointArgument(call, 1), to = PointArgument(call, 3);
    call.OptPoint(5, DefaultRadius); // stands where a line has its radii, and is only checked
    call.Sim().DecoBox(from.x, from.y, to.x, to.y, DecorationArguments(call, 7));
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"createParts", Bind<CreateParts>},
    {"createLine", Bind<CreateLine>},
    {"createBox", Bind<CreateBox>},
    {"floodParts", Bind<FloodParts>},
    {"createWalls", Bind<CreateWalls>},
    {"createWallLine", Bind<CreateWallLine>},
    {"createWallBox", Bind<CreateWallBox>},
    {"floodWalls", Bind<FloodWalls>},
    {"toolBrush", Bind<ToolBrush>},
    {"toolLine", Bind<ToolLine>},
    {"toolBox", Bind<ToolBox>},
    {"decoBrush", Bind<DecoBrush>},
    {"decoLine", Bind<DecoLine>},
    {"decoBox", Bind<DecoBox>},
};

constexpr NamedConstant Constants[] = {
    SCRIPT_CONSTANT(TOOL_HEAT),     SCRIPT_CONSTANT(TOOL_COOL),   SCRIPT_CONSTANT(TOOL_AIR),
    SCRIPT_CONSTANT(TOOL_VAC),      SCRIPT_CONSTANT(TOOL_PGRV),   SCRIPT_CONSTANT(TOOL_NGRV),
    SCRIPT_CONSTANT(DECO_DRAW),     SCRIPT_CONSTANT(DECO_ADD),    SCRIPT_CONSTANT(DECO_SUBTRACT),
    SCRIPT_CONSTANT(DECO_MULTIPLY), SCRIPT_CONSTANT(DECO_DIVIDE), SCRIPT_CONSTANT(DECO_SMUDGE),
    SCRIPT_CONSTANT(DECO_CLEAR),
};

} // namespace

void AddDrawingFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
    SetConstants(state, Constants);
    // Computed once, while the table is opened, whereas `ToolArgument` counts the tools at each
    // call. The list of tools must be complete by now: if it grew later, this number would name an
    // ordinary tool.
    SetField(state, "TOOL_WIND", WindToolId(LuaScriptInterface::Of(state).Sim()));
}

} // namespace lua

// The `simulation` table: its settings, stamps and saves. The other subjects have files of their own.

#include "client/Client.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "script/lua/Call.h"
#include "script/lua/tables/Tables.h"
#include "simulation/Simulation.h"
#include "simulation/save/ParseException.h"

#include <algorithm>

namespace lua {

namespace {

/// Without an argument gives the setting, and otherwise stores a whole number in it.
template <class Value>
int AccessSetting(Call& call, Value& setting, int fallback = 0)
{
    if (call.count == 0)
        return call.Return(setting);
    // The conversion lets the same code store into enumerations and floating-point settings. The
    // fallback matters only when there are arguments, as a call without any has returned above.
    setting = Value(call.Opt(1, fallback));
    return 0;
}

int AmbientAirTemp(Call& call)
{
    // The fallback is a whole number, so any fraction of `R_TEMP` is dropped.
    return AccessSetting(call, call.Sim().air.ambientAirTemp, int(R_TEMP));
}

int WaterEqualisation(Call& call)
{
    return AccessSetting(call, call.Sim().waterEqualisation);
}

int AirModeSetting(Call& call)
{
    return AccessSetting(call, call.Sim().air.airMode);
}

int GravityModeSetting(Call& call)
{
    return AccessSetting(call, call.Sim().gravityMode);
}

int PrettyPowders(Call& call)
{
    // Reading returns before `AccessSetting`, so the quick options are refreshed only after a
    // write.
    if (call.count == 0)
        return call.Return(call.Sim().prettyPowders);
    AccessSetting(call, call.Sim().prettyPowders);
    call.host.Model().UpdateQuickOptions();
    return 0;
}

int EdgeModeSetting(Call& call)
{
    if (call.count == 0)
        return call.Return(call.host.Model().GetEdgeMode());
    // Set through the model, not stored in the simulation directly as the air and gravity modes
    // are.
    call.host.Model().SetEdgeMode(call.Opt(1, EDGE_VOID));
    return 0;
}

int GravityGrid(Call& call)
{
    GameModel& model = call.host.Model();
    if (call.count == 0)
        return call.Return(int(model.GetGravityGridShown()));
    model.SetGravityGridShown(call.Opt(1, 0));
    model.UpdateQuickOptions();
    return 0;
}

/// One number is 0xAARRGGBB; several are the channels.
int DecoColour(Call& call)
{
    GameModel& model = call.host.Model();
    if (call.count == 0) {
        const auto [red, green, blue, alpha] = model.GetDecorationColour();
        // Alpha is made unsigned before the shift, because 255 << 24 does not fit in an `int`. Red
        // and alpha at 255 with the others at 0 give 0xFFFF0000.
        return call.Return(unsigned(alpha) << 24 | red << 16 | green << 8 | blue);
    }
    if (call.count == 1) {
        constexpr unsigned OpaqueRed = 0xFFFF0000;
        // Read as a floating-point number, since a colour such as 0xFFFF0000 is larger than an
        // `int` can hold.
        const int colour = ToInteger(call.OptNum(1, OpaqueRed));
        // The shifts do not mask, so a value still carries the higher channels above its low eight
        // bits: 0x11223344 >> 8 is 0x112233, whose lowest byte 0x33 is green.
        model.SetDecorationColour({colour >> 16, colour >> 8, colour, colour >> 24});
    } else {
        model.SetDecorationColour(call.OptColour(1));
    }
    return 0;
}

int ClearSim(Call& call)
{
    call.Sim().ClearSim();
    return 0;
}

int SaveStamp(Call& call)
{
    // The size is the distance to the far corner, not a count of pixels: x 10 with width 20 ends
    // at 30. The fallbacks are therefore one less than the field, which from (0, 0) ends on the
    // last pixel.
    const ui::Point corner = call.OptPoint(1, 0), size{call.Opt(3, XRES - 1), call.Opt(4, YRES - 1)};
    // Added as `double`, where the sum of two large numbers cannot overflow as it could in `int`.
    const ui::Point farCorner{ToInt(double(corner.x) + size.x), ToInt(double(corner.y) + size.y)};
    return call.Return(call.host.Controller().StampRegion(corner, farCorner));
}

/// A number is a position in the list of stamps, and a text an id. A listed id counts as one even where its
/// hexadecimal digits happen to read as a number.
std::string StampArgument(Call& call)
{
    const Client& client = Client::Instance();
    const std::vector<std::string> ids = client.GetStamps(0, client.GetStampCount());
    // A text such as "12" is an id if the list holds it, and otherwise position 12. Text that is
    // not numeric is passed on as an id without being looked up, so an unknown one is left to the
    // caller.
    if (!call.IsNumeric(1) || (call.TypeOf(1) == LUA_TSTRING && std::ranges::count(ids, std::string(call.Text(1)))))
        return call.Text(1);
    const int position = call.Raw(1);
    // The cast makes a negative position huge, so it fails here too. Positions start at 0.
    if (unsigned(position) >= ids.size())
        call.Fail("Invalid stamp ID: %d", position);
    return ids[position];
}

int LoadStamp(Call& call)
{
    const ui::Point at = call.OptPoint(2, 0);
    std::optional<SaveFile> stamp = Client::GetStamp(StampArgument(call));
    try {
        // `LoadAt` reports success as 0. A stamp that is not found, one that does not load and one
        // that raises a `ParseException` all give the script nil.
        const bool loaded = stamp && call.Sim().LoadAt(at.x, at.y, stamp->GetGameSave()) == 0;
        return loaded ? call.Return(1) : call.Return(nil);
    } catch (const ParseException&) {
        return call.Return(nil);
    }
}

int LoadSave(Call& call)
{
    // The script passes the id, the instant flag and then the date, while the controller takes the
    // date second.
    const int id = call.Opt(1, 0), instant = call.Opt(2, 0), date = call.Opt(3, 0);
    call.host.Controller().OpenSavePreview(id, date, instant != 0);
    return 0;
}

int GetSaveId(Call& call)
{
    const SaveInfo* save = call.host.Model().GetSave();
    // Without an open save nothing is returned, not even a 0.
    return save ? call.Return(save->GetID()) : 0;
}

int AdjustCoords(Call& call)
{
    const ui::Point inField = call.host.Controller().ToSimulationPoint(call.OptPoint(1, 0));
    return call.Return(inField.x, inField.y);
}

constexpr NamedFunction Functions[] = {
    {"ambientAirTemp", Bind<AmbientAirTemp>},
    {"waterEqualisation", Bind<WaterEqualisation>},
    {"waterEqualization", Bind<WaterEqualisation>},
    {"airMode", Bind<AirModeSetting>},
    {"gravityMode", Bind<GravityModeSetting>},
    {"prettyPowders", Bind<PrettyPowders>},
    {"edgeMode", Bind<EdgeModeSetting>},
    {"gravityGrid", Bind<GravityGrid>},
    {"decoColour", Bind<DecoColour>},
    {"decoColor", Bind<DecoColour>},
    {"clearSim", Bind<ClearSim>},
    {"saveStamp", Bind<SaveStamp>},
    {"loadStamp", Bind<LoadStamp>},
    {"loadSave", Bind<LoadSave>},
    {"getSaveID", Bind<GetSaveId>},
    {"adjustCoords", Bind<AdjustCoords>},
};

constexpr NamedConstant Constants[] = {
    SCRIPT_CONSTANT(XRES),     SCRIPT_CONSTANT(YRES),     SCRIPT_CONSTANT(QX_NUM),
    SCRIPT_CONSTANT(MIN_TEMP), SCRIPT_CONSTANT(MAX_TEMP), {"R_TEMP", 22}, // in degrees Celsius, unlike the limits
    {"NUM_PARTS", 0},                                                     // the host keeps it up to date
};

} // namespace

void OpenSimulationTable(lua_State* state)
{
    // Leaves the table on the stack for the calls below, which all add to it and get only the
    // state. The simulation must already be reachable from the state, because
    // `AddDrawingFunctions` counts its tools.
    PushGlobalTable(state, "simulation", "sim", Functions);
    SetConstants(state, Constants);
    AddParticleFunctions(state);
    AddGridFunctions(state);
    AddDrawingFunctions(state);
}

} // namespace lua

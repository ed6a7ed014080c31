// The `elements` table, through which scripts read, change, make and restore elements.

#include "common/Text.h"
#include "gui/game/GameModel.h"
#include "render/Renderer.h"
#include "script/lua/Properties.h"
#include "script/lua/tables/Tables.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace lua {

namespace {

using Mode = ElementScripts::Mode;

int SlotArgument(Call& call)
{
    const int id = call.NumberOnly(1);
    if (!IsElementId(id))
        call.Fail("Invalid element");
    return id;
}

int ElementArgument(Call& call)
{
    const int id = SlotArgument(call);
    if (!call.Sim().elements[id].Enabled)
        call.Fail("Invalid element");
    return id;
}

/// A number does not pass for a string here.
const char* StringArgument(Call& call, int argument)
{
    luaL_checktype(call.state, argument, LUA_TSTRING);
    return call.RawText(argument);
}

bool IsFalse(Call& call, int index)
{
    return call.TypeOf(index) == LUA_TBOOLEAN && !call.Truth(index);
}

/// Sets an entry of the `elements` table to an ID, or to nil.
template <class Value>
void SetIdentifier(Call& call, const std::string& identifier, Value value)
{
    call.host.elementsTable.Push(call.state);
    if (lua_istable(call.state, -1))
        SetField(call.state, identifier, value);
    lua_pop(call.state, 1);
}

/// Rebuilds what is derived from the element records.
void Refresh(Call& call)
{
    call.host.Model().BuildMenus();
    call.Sim().BuildMoveRules();
    call.host.Ren().graphicsCache.fill(std::nullopt);
}

/// A function becomes the element's script, and false takes away all its behaviour, its own included.
void StoreUpdate(Call& call, int id, int index, Mode mode)
{
    if (call.TypeOf(index) == LUA_TFUNCTION) {
        call.host.elementScripts.SetUpdate(id, call.state, index, mode);
    } else if (IsFalse(call, index)) {
        call.host.elementScripts.ClearUpdate(id, call.state);
        call.Sim().elements[id].Update = nullptr;
    }
}

void StoreGraphics(Call& call, int id, int index)
{
    if (call.TypeOf(index) == LUA_TFUNCTION) {
        call.host.elementScripts.SetGraphics(id, call.state, index);
    } else if (IsFalse(call, index)) {
        call.host.elementScripts.ClearGraphics(id, call.state);
        call.Sim().elements[id].Graphics = nullptr;
    }
}

/// Takes the highest free slot, which keeps scripts out of the way of future built-in elements.
int Allocate(Call& call)
{
    const std::string group = ToUpper(StringArgument(call, 1)), name = ToUpper(StringArgument(call, 2));
    if (group == "DEFAULT")
        call.Fail("You cannot create elements in the 'default' group.");
    const std::string identifier = group + "_QX_" + name;
    auto& elements = call.Sim().elements;
    if (std::ranges::any_of(elements, [&](const Element& e) { return e.Enabled && e.Identifier == identifier; }))
        call.Fail("Element identifier already in use");

    for (int id = QX_NUM - 1; id >= 0; id--)
        if (!elements[id].Enabled) {
            elements[id] = {.Enabled = 1, .Identifier = identifier};
            SetIdentifier(call, identifier, id);
            return call.Return(id);
        }
    return call.Return(-1);
}

int Free(Call& call)
{
    Element& element = call.Sim().elements[ElementArgument(call)];
    constexpr std::string_view BuiltInGroup = "DEFAULT";
    if (element.Identifier.size() > BuiltInGroup.size() && element.Identifier.starts_with(BuiltInGroup))
        call.Fail("Cannot free default elements");
    element.Enabled = 0;
    SetIdentifier(call, element.Identifier, nil);
    return 0;
}

const PropertyDescriptor& FindProperty(Call& call, std::string_view name)
{
    const std::span<const PropertyDescriptor> properties = Element::GetPropertyList();
    const auto found = std::ranges::find(properties, name, &PropertyDescriptor::name);
    if (found == properties.end())
        call.Fail("Invalid element property");
    return *found;
}

/// (id, name) reads, and (id, name, value) writes. An update function takes a 1 after it to replace the element's own.
int Property(Call& call)
{
    constexpr int Value = 3;
    // Both arguments are of the right types before the element is looked at.
    call.NumberOnly(1);
    const std::string_view name = StringArgument(call, 2);
    const int id = ElementArgument(call);
    Element& element = call.Sim().elements[id];
    if (call.count < Value) {
        PushProperty(call.state, element, FindProperty(call, name));
        return 1;
    }

    if (name == "Update" && call.TypeOf(Value) == LUA_TLIGHTUSERDATA) {
        if (!call.host.elementScripts.SetMachine(id, lua_touserdata(call.state, Value)))
            call.Fail("Invalid virtual machine");
    } else if (name == "Update") {
        const bool replaces = call.TypeOf(Value) == LUA_TFUNCTION && call.count > Value && call.NumberOnly(4) == 1;
        StoreUpdate(call, id, Value, replaces ? Mode::Instead : Mode::After);
    } else if (name == "Graphics") {
        StoreGraphics(call, id, Value);
        call.host.Ren().graphicsCache[id].reset(); // whatever the value was
    } else {
        const PropertyDescriptor& property = FindProperty(call, name);
        if (call.TypeOf(Value) != LUA_TNIL)
            StoreProperty(call, Value, element, property);
        Refresh(call);
    }
    return 0;
}

/// Pushes a weak table that holds, for each record table handed out, the colour that it had then.
void PushIssuedColours(lua_State* state)
{
    if (luaL_newmetatable(state, "issuedcolours")) {
        SetField(state, "__mode", "k");
        lua_pushvalue(state, -1);
        lua_setmetatable(state, -2);
    }
}

int ReadRecord(Call& call, Element& element)
{
    lua_State* state = call.state;
    lua_newtable(state);
    for (const PropertyDescriptor& property : Element::GetPropertyList()) {
        Push(state, property.name);
        PushProperty(state, element, property);
        lua_rawset(state, -3);
    }
    PushIssuedColours(state);
    lua_pushvalue(state, -2);
    Push(state, element.Colour);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return 1;
}

/// Pushes an entry of the record table, and returns its stack index.
int PushEntry(Call& call, int table, std::string_view name)
{
    Push(call.state, name);
    lua_gettable(call.state, table);
    return lua_gettop(call.state);
}

/// A record table has the colour under two spellings. "Color" gives way to "Colour" as long as it is what the table
/// was handed out with or, in a table of the script's own making, what the element has.
bool HasStaleColor(Call& call, int table, const Element& element)
{
    const int colour = PushEntry(call, table, "Colour"), color = PushEntry(call, table, "Color");
    PushIssuedColours(call.state);
    lua_pushvalue(call.state, table);
    lua_rawget(call.state, -2);
    const int issued = call.IsNumeric(-1) ? call.Raw(-1) : int(element.Colour);
    const bool stale = call.TypeOf(colour) != LUA_TNIL && call.Raw(color) == issued;
    lua_settop(call.state, colour - 1);
    return stale;
}

int WriteRecord(Call& call, int id)
{
    constexpr int Table = 2;
    luaL_checktype(call.state, Table, LUA_TTABLE);

    // A copy, so that a bad entry leaves the element as it was.
    Element element = call.Sim().elements[id];
    const bool staleColor = HasStaleColor(call, Table, element);
    for (const PropertyDescriptor& property : Element::GetPropertyList()) {
        const int entry = PushEntry(call, Table, property.name);
        if (call.TypeOf(entry) != LUA_TNIL && !(staleColor && property.name == "Color"))
            StoreProperty(call, entry, element, property);
        lua_pop(call.state, 1);
    }
    const int update = PushEntry(call, Table, "Update"), graphics = PushEntry(call, Table, "Graphics");

    call.Sim().elements[id] = std::move(element);
    StoreUpdate(call, id, update, Mode::After);
    StoreGraphics(call, id, graphics);
    Refresh(call);
    return 0;
}

int Record(Call& call)
{
    const int id = ElementArgument(call);
    return call.count == 1 ? ReadRecord(call, call.Sim().elements[id]) : WriteRecord(call, id);
}

/// Script functions stay with their element IDs.
int LoadDefault(Call& call)
{
    std::vector<Element> defaults = BuildElementList();
    defaults.resize(QX_NUM);
    auto& elements = call.Sim().elements;
    if (call.count == 0) {
        std::ranges::move(defaults, elements.begin());
        OpenElementsTable(call.state);
    } else {
        const int id = SlotArgument(call);
        SetIdentifier(call, elements[id].Identifier, nil);
        elements[id] = defaults[id];
        SetIdentifier(call, elements[id].Identifier, id);
    }
    Refresh(call);
    return 0;
}

constexpr NamedFunction Functions[] = {
    {"allocate", Bind<Allocate>}, {"element", Bind<Record>},          {"property", Bind<Property>},
    {"free", Bind<Free>},         {"loadDefault", Bind<LoadDefault>},
};

constexpr NamedConstant Constants[] = {
    SCRIPT_CONSTANT(TYPE_PART),
    SCRIPT_CONSTANT(TYPE_LIQUID),
    SCRIPT_CONSTANT(TYPE_SOLID),
    SCRIPT_CONSTANT(TYPE_GAS),
    SCRIPT_CONSTANT(TYPE_ENERGY),
    SCRIPT_CONSTANT(PROP_CONDUCTS),
    SCRIPT_CONSTANT(PROP_BLACK),
    SCRIPT_CONSTANT(PROP_NEUTPENETRATE),
    SCRIPT_CONSTANT(PROP_NEUTABSORB),
    SCRIPT_CONSTANT(PROP_NEUTPASS),
    SCRIPT_CONSTANT(PROP_DEADLY),
    SCRIPT_CONSTANT(PROP_HOT_GLOW),
    SCRIPT_CONSTANT(PROP_LIFE),
    SCRIPT_CONSTANT(PROP_RADIOACTIVE),
    SCRIPT_CONSTANT(PROP_LIFE_DEC),
    SCRIPT_CONSTANT(PROP_LIFE_KILL),
    SCRIPT_CONSTANT(PROP_LIFE_KILL_DEC),
    SCRIPT_CONSTANT(PROP_SPARKSETTLE),
    SCRIPT_CONSTANT(PROP_NOAMBHEAT),
    SCRIPT_CONSTANT(PROP_DRAWONCTYPE),
    SCRIPT_CONSTANT(PROP_NOCTYPEDRAW),
    SCRIPT_CONSTANT(FLAG_STAGNANT),
    SCRIPT_CONSTANT(FLAG_SKIPMOVE),
    SCRIPT_CONSTANT(FLAG_MOVABLE),
    SCRIPT_CONSTANT(ST_NONE),
    SCRIPT_CONSTANT(ST_SOLID),
    SCRIPT_CONSTANT(ST_LIQUID),
    SCRIPT_CONSTANT(ST_GAS),
    SCRIPT_CONSTANT(SC_WALL),
    SCRIPT_CONSTANT(SC_ELEC),
    SCRIPT_CONSTANT(SC_POWERED),
    SCRIPT_CONSTANT(SC_SENSOR),
    SCRIPT_CONSTANT(SC_FORCE),
    SCRIPT_CONSTANT(SC_EXPLOSIVE),
    SCRIPT_CONSTANT(SC_GAS),
    SCRIPT_CONSTANT(SC_LIQUID),
    SCRIPT_CONSTANT(SC_POWDERS),
    SCRIPT_CONSTANT(SC_SOLIDS),
    SCRIPT_CONSTANT(SC_NUCLEAR),
    SCRIPT_CONSTANT(SC_SPECIAL),
    SCRIPT_CONSTANT(SC_LIFE),
    SCRIPT_CONSTANT(SC_TOOL),
    SCRIPT_CONSTANT(SC_DECO),
};

/// Lists each element under its identifier, and under the one that its display name suggests. The eraser has no name,
/// and the black and the white hole share theirs with other elements' identifiers.
void ListIdentifiers(lua_State* state, const Simulation& sim)
{
    for (int id = 0; id < QX_NUM; id++) {
        const Element& element = sim.elements[id];
        if (!element.Enabled)
            continue;
        SetField(state, element.Identifier, id);
        if (id != QX_NONE && id != QX_NBHL && id != QX_NWHL)
            SetField(state, "DEFAULT_QX_" + element.Name, id);
    }
}

} // namespace

void OpenElementsTable(lua_State* state)
{
    LuaScriptInterface& host = LuaScriptInterface::Of(state);
    PushGlobalTable(state, "elements", "elem", Functions);
    SetConstants(state, Constants);
    ListIdentifiers(state, host.Sim());
    host.elementsTable.Set(state, -1);
}

} // namespace lua

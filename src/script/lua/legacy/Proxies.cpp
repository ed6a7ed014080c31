// `kso.parts`, `kso.el` and `kso.eltransition`: tables whose keys lead straight to the fields of a record.

#include "common/Text.h"
#include "gui/game/GameModel.h"
#include "render/Renderer.h"
#include "script/lua/Checks.h"
#include "script/lua/Properties.h"
#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

namespace lua::legacy {
namespace {

// The arguments of the handlers
constexpr int TableArgument = 1, KeyArgument = 2, ValueArgument = 3;

/// Pushes a new empty table, all of whose reads and writes go to the two handlers.
template <ScriptFunction read, ScriptFunction write>
void PushProxy(lua_State* state)
{
    static constexpr NamedFunction Handlers[] = {{"__index", Bind<read>}, {"__newindex", Bind<write>}};
    lua_newtable(state);
    lua_newtable(state);
    SetFunctions(state, Handlers);
    lua_setmetatable(state, -2);
}

/// Unlike the newer tables, the proxies refuse a value of the wrong type. They take nil for 0 or for no text.
template <class Record>
void StoreValue(Call& call, Record& record, const PropertyDescriptor& property)
{
    if (property.kind == PropertyKind::String)
        call.Text(ValueArgument);
    else
        call.OptNum(ValueArgument, 0);
    StoreProperty(call, ValueArgument, record, property);
}

// Particles

int SelectParticle(Call& call)
{
    const int index = call.Opt(KeyArgument, 0);
    if (!IsSlot(index))
        call.Fail("array index out of bounds");
    call.host.legacyState.proxySlot = index;
    call.host.legacyState.particleProxy.Push(call.state);
    return 1;
}

int RefuseWrite(Call& call)
{
    call.Fail("table readonly");
}

const PropertyDescriptor& ParticleKey(const Call& call)
{
    const PropertyDescriptor* property = CommandInterface::FindParticleProperty(call.Text(KeyArgument));
    if (!property)
        call.Fail("Invalid property");
    return *property;
}

int ReadParticle(Call& call)
{
    const int slot = call.host.legacyState.proxySlot;
    if (call.Text(KeyArgument) == std::string_view("id"))
        return call.Return(slot);
    PushProperty(call.state, call.Sim().parts[slot], ParticleKey(call));
    return 1;
}

int WriteParticle(Call& call)
{
    StoreValue(call, call.Sim().parts[call.host.legacyState.proxySlot], ParticleKey(call));
    return 0;
}

// Elements

/// What is derived from the element table, and goes stale when a field changes.
enum Derived { Menus = 1, MoveRules = 2, GraphicsCache = 4 };

struct ElementKey : PropertyDescriptor {
    int stale = 0; ///< Derived bits
};

/// One of the two lists of elements, and what the tables in it answer to.
struct ElementList {
    const char* name;
    const char* idKey; ///< the only real entry of an element's table; scripts may change it
    std::span<const ElementKey> keys;
};

using enum PropertyKind;

constexpr ElementKey PropertyKeys[] = {
    {{"name", String, offsetof(Element, Name)}, Menus},
    {{"color", Int, offsetof(Element, Colour)}, GraphicsCache},
    {{"colour", Int, offsetof(Element, Colour)}, GraphicsCache},
    {{"advection", Float, offsetof(Element, Advection)}},
    {{"airdrag", Float, offsetof(Element, AirDrag)}},
    {{"airloss", Float, offsetof(Element, AirLoss)}},
    {{"loss", Float, offsetof(Element, Loss)}},
    {{"collision", Float, offsetof(Element, Collision)}},
    {{"gravity", Float, offsetof(Element, Gravity)}},
    {{"diffusion", Float, offsetof(Element, Diffusion)}},
    {{"hotair", Float, offsetof(Element, HotAir)}},
    {{"falldown", Int, offsetof(Element, Falldown)}},
    {{"flammable", Int, offsetof(Element, Flammable)}},
    {{"explosive", Int, offsetof(Element, Explosive)}},
    {{"meltable", Int, offsetof(Element, Meltable)}},
    {{"hardness", Int, offsetof(Element, Hardness)}},
    {{"menu", Int, offsetof(Element, MenuVisible)}, Menus},
    {{"enabled", Int, offsetof(Element, Enabled)}},
    {{"weight", Int, offsetof(Element, Weight)}, MoveRules},
    {{"menusection", Int, offsetof(Element, MenuSection)}, Menus},
    {{"heat", Float, offsetof(Element, Temperature)}},
    {{"hconduct", UnsignedChar, offsetof(Element, HeatConduct)}},
    {{"state", UnsignedChar, offsetof(Element, State)}},
    {{"properties", Int, offsetof(Element, Properties)}, MoveRules | GraphicsCache},
    {{"description", String, offsetof(Element, Description)}, Menus},
};

constexpr ElementKey TransitionKeys[] = {
    {{"presHighValue", Float, offsetof(Element, HighPressure)}},
    {{"presHighType", Int, offsetof(Element, HighPressureTransition)}},
    {{"presLowValue", Float, offsetof(Element, LowPressure)}},
    {{"presLowType", Int, offsetof(Element, LowPressureTransition)}},
    {{"tempHighValue", Float, offsetof(Element, HighTemperature)}},
    {{"tempHighType", Int, offsetof(Element, HighTemperatureTransition)}},
    {{"tempLowValue", Float, offsetof(Element, LowTemperature)}},
    {{"tempLowType", Int, offsetof(Element, LowTemperatureTransition)}},
};

constexpr ElementList Properties{"el", "id", PropertyKeys};
constexpr ElementList Transitions{"eltransition", "value", TransitionKeys};

struct ElementField {
    Element& element;
    const ElementKey& key;
};

ElementField FindField(const Call& call, const ElementList& list)
{
    luaL_checktype(call.state, TableArgument, LUA_TTABLE);
    const auto key = std::ranges::find(list.keys, std::string_view(call.Text(KeyArgument)), &ElementKey::name);
    Push(call.state, list.idKey);
    lua_rawget(call.state, TableArgument);
    const int type = call.Raw(-1);
    lua_pop(call.state, 1);
    if (!IsElementId(type) || key == list.keys.end())
        call.Fail("Invalid property");
    return {call.Sim().elements[type], *key};
}

std::string NewName(const Call& call)
{
    constexpr std::size_t MaxNameLength = 4;
    std::string name = ToUpper(call.Text(ValueArgument));
    if (name.size() > MaxNameLength)
        call.Fail("Name too long");
    if (IsElementId(call.host.GetParticleType(name)))
        call.Fail("Name in use");
    return name;
}

template <const ElementList& list>
int ReadElement(Call& call)
{
    const auto [element, key] = FindField(call, list);
    PushProperty(call.state, element, key);
    return 1;
}

template <const ElementList& list>
int WriteElement(Call& call)
{
    const auto [element, key] = FindField(call, list);
    if (key.name == "name")
        element.Name = NewName(call);
    else if (key.name == "menusection")
        element.MenuSection = CheckedMenu(call, call.Opt(ValueArgument, 0));
    else
        StoreValue(call, element, key);

    if (key.stale & Menus)
        call.host.Model().BuildMenus();
    if (key.stale & MoveRules)
        call.Sim().BuildMoveRules();
    if (key.stale & GraphicsCache)
        call.host.Ren().graphicsCache.fill(std::nullopt);
    return 0;
}

template <const ElementList& list>
void AddElementList(lua_State* state, const Simulation& sim)
{
    lua_newtable(state);
    for (int type = 1; type < QX_NUM; type++) {
        PushProxy<ReadElement<list>, WriteElement<list>>(state);
        SetField(state, list.idKey, type);
        lua_setfield(state, -2, ToLower(sim.elements[type].Name).c_str());
    }
    lua_setfield(state, -2, list.name);
}

} // namespace

void AddProxies(lua_State* state)
{
    LuaScriptInterface& host = LuaScriptInterface::Of(state);
    PushProxy<SelectParticle, RefuseWrite>(state);
    lua_setfield(state, -2, "parts");

    PushProxy<ReadParticle, WriteParticle>(state);
    host.legacyState.particleProxy.Set(state, -1);
    lua_pop(state, 1);

    AddElementList<Properties>(state, host.Sim());
    AddElementList<Transitions>(state, host.Sim());
}

} // namespace lua::legacy

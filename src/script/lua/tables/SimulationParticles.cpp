// The `simulation` table: single particles, and loops over particles.

#include "common/Text.h"
#include "script/FieldEdits.h"
#include "script/lua/Checks.h"
#include "script/lua/Properties.h"
#include "script/lua/tables/Tables.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <new>

namespace lua {

namespace {

/// The particle whose slot the first argument names; null for a free slot and for what is no slot.
Particle* ParticleArgument(Call& call)
{
    const int index = call.Raw(1);
    // The range is tested first, since the particle may be looked at only when the index is a
    // slot. Type 0 marks a free one.
    return IsSlot(index) && call.Sim().parts[index].type ? &call.Sim().parts[index] : nullptr;
}

const PropertyDescriptor& FieldArgument(Call& call, int argument)
{
    const std::span<const PropertyDescriptor> fields = Particle::GetPropertyList();
    // The Lua type decides, not whether the text reads as a number: 3 is a position in the list of
    // fields, while "3" is looked up as a name.
    if (call.TypeOf(argument) == LUA_TNUMBER) {
        const int id = call.Raw(argument);
        if (unsigned(id) >= fields.size())
            call.Fail("Invalid field ID (%d)", id);
        return fields[id];
    }
    if (call.TypeOf(argument) != LUA_TSTRING)
        call.Fail("Field ID must be an name (string) or identifier (integer)");
    const std::string_view name = call.RawText(argument);
    const auto found = std::ranges::find(fields, name, &PropertyDescriptor::name);
    // `name` spans a whole C string, so `data()` ends with the zero that `%s` needs.
    if (found == fields.end())
        call.Fail("Unknown field (%s)", name.data());
    return *found;
}

int PartCreate(Call& call)
{
    return call.Return(CreateScriptedPart(call.Sim(), call.Raw(1), call.Raw(2), call.Raw(3), call.Raw(4)));
}

int PartChangeType(Call& call)
{
    // The particle keeps its place: the pixel passed on is the one where it now lies. For a free
    // slot nothing happens.
    if (const Particle* part = ParticleArgument(call))
        call.Sim().ChangePartType(call.Raw(1), part->PixelX(), part->PixelY(), call.Raw(2));
    return 0;
}

int PartKill(Call& call)
{
    // Two arguments are a pixel, and any other count takes the first as a slot.
    if (call.count == 2)
        call.Sim().DeletePartAt(call.Raw(1), call.Raw(2));
    else
        call.Sim().KillPart(call.Raw(1));
    return 0;
}

/// An empty pixel gives 0, like the particle in the first slot.
int PartId(Call& call)
{
    const int x = call.Raw(1), y = call.Raw(2);
    return InField(x, y) ? call.Return(call.Sim().MatterOrEnergyAt(x, y).Index()) : call.Return(nil);
}

int Pmap(Call& call)
{
    const int x = call.Required(1), y = call.Required(2);
    if (!InField(x, y))
        call.Fail("coordinates out of range (%d,%d)", x, y);
    const MapCell cell = call.Sim().pmap[y][x];
    // The plain 0 is the number of results: an empty pixel returns nothing at all, where `partID`
    // returns the number 0. Outside the field this function fails, and `partID` gives nil.
    return cell ? call.Return(cell.Index()) : 0;
}

int PartPosition(Call& call)
{
    Particle* part = ParticleArgument(call);
    // A read with only the slot gets two nils, one for each coordinate. All other calls on a free
    // slot return nothing.
    if (!part)
        return call.count == 1 ? call.Return(nil, nil) : 0;
    if (call.count != 3)
        return call.Return(part->x, part->y);
    part->x = float(call.RawNum(2));
    part->y = float(call.RawNum(3));
    return 0;
}

int PartProperty(Call& call)
{
    const bool writing = call.count == 3;
    Particle* part = ParticleArgument(call);
    // Returns before the field is looked at, so an unknown field name raises an error only when
    // the slot holds a particle. On a free slot a write answers nil and a read returns nothing.
    if (!part)
        return writing ? call.Return(nil) : 0;
    const PropertyDescriptor& field = FieldArgument(call, 2);
    if (writing) {
        StoreProperty(call, 3, *part, field);
        return 0;
    }
    PushProperty(call.state, *part, field);
    return 1;
}

int ElementCount(Call& call)
{
    return call.Return(call.Sim().elementCounts[CheckedElementId(call, call.Opt(1, 0))]);
}

int ResetTemp(Call& call)
{
    Simulation& sim = call.Sim();
    // Slots start at 0, so the highest active index plus 1 is the number of slots to go through.
    ResetTemperatures(sim, sim.lastActiveIndex + 1, call.Opt(1, 0) ? Reset::OnlyConductors : Reset::All);
    return 0;
}

/// The coordinates within a radius of a centre that lie on one axis of the field.
struct Reach {
    // The sums are made in 64 bits, so a huge centre or radius cannot overflow. On an axis of 100,
    // centre 2 with radius 5 gives 0 to 7. Centre 200 gives first 100 and last 99, and centre -20
    // gives 0 and -1: the unequal limits of the two clamps make a reach outside the field empty,
    // so loops over it never index a grid.
    Reach(std::int64_t centre, int radius, int size)
        : first(int(std::clamp<std::int64_t>(centre - radius, 0, size))),
          last(int(std::clamp<std::int64_t>(centre + radius, -1, size - 1)))
    {}

    // Both ends are inclusive.
    int first, last;
};

/// The keys of the result start at 0.
int PartNeighbours(Call& call)
{
    const int centreX = call.Raw(1), centreY = call.Raw(2), radius = call.Raw(3), type = call.Raw(4);
    const Reach columns(centreX, radius, XRES), rows(centreY, radius, YRES);
    lua_newtable(call.state);
    int key = 0;
    for (int x = columns.first; x <= columns.last; x++)
        for (int y = rows.first; y <= rows.last; y++) {
            const MapCell cell = call.Sim().pmap[y][x];
            // Leaves out only the centre pixel, unlike `NeighbourIterator`. The type counts only
            // when exactly four arguments were given.
            if (!cell || (x == centreX && y == centreY) || (call.count == 4 && cell.Type() != type))
                continue;
            Push(call.state, cell.Index());
            // Stores the index in the table beneath it and pops it. As keys start at 0, `ipairs`
            // in a script misses the first neighbour.
            lua_rawseti(call.state, -2, key++);
        }
    return 1;
}

/// Walks the slots that are in use, also those above `lastActiveIndex` to which `kso.parts` has given a type.
struct SlotIterator {
    int Next(Call& call)
    {
        // Types are read afresh at each step, so a particle that is removed during the loop,
        // before its turn, is skipped. Returning no value at the end gives the generic `for` a
        // nil, which stops it.
        for (int i = slot + 1; i < NPART; i++)
            if (call.Sim().parts[i].type)
                return call.Return(slot = i);
        return 0;
    }

    // One before the first slot, because each step starts at `slot + 1`.
    int slot = -1;
};

/// Walks the matter around a pixel row by row, leaving out the whole row and column of that pixel.
struct NeighbourIterator {
    int Next(Call& call)
    {
        // `x` and `y` are members, so each call resumes after the pixel that was last returned.
        // The inner loop advances `x` before it tests, and therefore each row starts one column
        // early: for columns 3 to 5, `x` is set to 2.
        for (; y <= rows.last; y++, x = columns.first - 1)
            while (++x <= columns.last)
                if (const MapCell cell = call.Sim().pmap[y][x]; cell && x != centre.x && y != centre.y)
                    return call.Return(cell.Index(), x, y);
        return 0;
    }

    ui::Point centre;
    Reach columns, rows;
    // These initialisers read `columns` and `rows`, which must stay declared above them.
    int x = columns.first - 1, y = rows.first;
};

template <class Iterator>
int Advance(Call& call)
{
    // The cast relies on `ReturnIterator` having placed this same type in the upvalue. Both are
    // instantiated with one `Iterator`, so the types agree.
    return static_cast<Iterator*>(lua_touserdata(call.state, lua_upvalueindex(1)))->Next(call);
}

/// Returns a function for the generic `for`, which keeps the iterator as its upvalue.
template <class Iterator>
int ReturnIterator(Call& call, const Iterator& iterator)
{
    // Lua's collector owns the memory and frees it without running a destructor, so the iterator
    // may hold nothing that needs one.
    static_assert(std::is_trivially_destructible_v<Iterator>);
    // The new userdata is left on the stack, where the next line takes it as the upvalue of the
    // closure. The closure keeps it alive as long as the script holds the function. Each loop gets
    // its own copy, so nested loops do not disturb each other.
    new (lua_newuserdata(call.state, sizeof iterator)) Iterator(iterator);
    lua_pushcclosure(call.state, Bind<Advance<Iterator>>, 1);
    return 1;
}

int Parts(Call& call)
{
    return ReturnIterator(call, SlotIterator{});
}

int Neighbours(Call& call)
{
    const ui::Point centre{call.Required(1), call.Required(2)}, radius = call.OptPoint(3, 2);
    // The radius falls back to 2 on each axis. Away from the edges that spans 25 pixels, of which
    // 16 remain without the row and column of the centre.
    return ReturnIterator(call, NeighbourIterator{centre, {centre.x, radius.x, XRES}, {centre.y, radius.y, YRES}});
}

constexpr NamedFunction Functions[] = {
    {"partCreate", Bind<PartCreate>},
    {"partChangeType", Bind<PartChangeType>},
    {"partKill", Bind<PartKill>},
    {"partID", Bind<PartId>},
    {"pmap", Bind<Pmap>},
    {"partPosition", Bind<PartPosition>},
    {"partProperty", Bind<PartProperty>},
    {"partNeighbours", Bind<PartNeighbours>},
    {"partNeighbors", Bind<PartNeighbours>},
    {"parts", Bind<Parts>},
    {"neighbours", Bind<Neighbours>},
    {"neighbors", Bind<Neighbours>},
    {"elementCount", Bind<ElementCount>},
    {"resetTemp", Bind<ResetTemp>},
};

} // namespace

void AddParticleFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
    // The number of each constant is the field's position in the property list, the same position
    // by which `FieldArgument` looks up a numeric id. Both must go through the list in the same
    // order.
    for (int id = 0; const PropertyDescriptor& field : Particle::GetPropertyList())
        SetField(state, "FIELD_" + ToUpper(std::string(field.name)), id++);
}

} // namespace lua

// `set_property` and `get_property`: one field of the particles that a slot, a pixel or a rectangle selects.

#include "script/lua/Properties.h"
#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

#include <optional>

namespace lua::legacy {
namespace {

void RequireSlot(const Call& call, int index)
{
    // Must run before a script's number is used as an index into `parts`.
    if (!IsSlot(index))
        call.Fail("Invalid particle ID '%d'", index);
}

/// What `set_property` writes, and into which kind of particle.
class Assignment {
public:
    // Reads and checks the property, the value and the optional filter. SetProperty builds this
    // object before it touches a particle, so a bad argument changes nothing.
    explicit Assignment(const Call& call) : property(CommandInterface::FindParticleProperty(call.Text(1)))
    {
        if (!property)
            call.Fail("Invalid property '%s'", call.Text(1));
        // A text at the end is a filter only from the third argument on. In ("type", "dust") it is
        // the value, while ("temp", 300, "dust") sets 300 on dust alone.
        if (call.count > 2 && call.TypeOf(call.count) == LUA_TSTRING && !call.IsNumeric(call.count))
            onlyType = NamedElement(call, call.count);

        // An element's name works as the value of any property and stands for its ID. Numbers are
        // checked only for "type", where the element must be enabled.
        if (!call.IsNumeric(2))
            value = NamedElement(call, 2);
        else if (property->name == "type")
            value = NumberedElement(call, 2);
        else
            value = call.RawNum(2);
    }

    // Without a filter, value_or compares the type with itself, so anything but QX_NONE passes.
    bool Accepts(int type) const { return type != QX_NONE && onlyType.value_or(type) == type; }

    void ApplyTo(Particle& part) const
    {
        if (!Accepts(part.type))
            return;
        // All kinds but Float are written as an int, so such a field must have the size of one.
        // ToInteger wraps: 4294901760 is stored as -65536, which has the same bits.
        if (property->kind == PropertyKind::Float)
            property->In<float>(part) = float(value);
        else
            property->In<int>(part) = ToInteger(value);
    }

private:
    const PropertyDescriptor* property;
    std::optional<int> onlyType;
    // A double holds fractions for float fields as well as the full range of unsigned colours.
    double value = 0;
};

/// The corner lies in the field.
void AssignInRectangle(Simulation& sim, const Assignment& assignment, ui::Point corner, ui::Point size)
{
    // Clipped at the far edges of the field: from a corner at XRES - 10, a width of 50 becomes 10.
    size = {std::min(size.x, XRES - corner.x), std::min(size.y, YRES - corner.y)};
    // Goes through the slots and not the maps, so that several particles on one pixel are all
    // reached.
    for (Particle& part : sim.parts)
        if (part.type && (ui::Point(part.PixelX(), part.PixelY()) - corner).IsWithin(size))
            assignment.ApplyTo(part);
}

void AssignAtPixel(Simulation& sim, const Assignment& assignment, int x, int y)
{
    // Matter goes before energy, and at most one particle is changed. A filter that refuses the
    // matter lets the energy particle have its turn.
    for (const MapCell cell : {sim.MatterAt(x, y), sim.EnergyAt(x, y)})
        if (assignment.Accepts(cell.Type()))
            return assignment.ApplyTo(sim.parts[cell.Index()]);
}

int SetProperty(Call& call)
{
    const Assignment assignment(call);
    // A missing argument or a text gives nothing, so a filter at the end is not mistaken for a
    // coordinate. In ("temp", 300, 10, 20, "dust") x is 10, y is 20 and the width is absent.
    const auto selector = [&](int argument) {
        return call.IsNumeric(argument) ? std::optional(Absolute(call.Raw(argument))) : std::nullopt;
    };
    const std::optional<int> x = selector(3), y = selector(4), width = selector(5), height = selector(6);

    Simulation& sim = call.Sim();
    if (!x) {
        AssignInRectangle(sim, assignment, {0, 0}, {XRES, YRES});
    } else if (!y) {
        // A single number is a slot, not a column.
        RequireSlot(call, *x);
        assignment.ApplyTo(sim.parts[*x]);
    } else {
        RequireInField(call, *x, *y);
        // A width without a height is ignored, and only the pixel is changed.
        if (width && height)
            AssignInRectangle(sim, assignment, {*x, *y}, {*width, *height});
        else
            AssignAtPixel(sim, assignment, *x, *y);
    }
    return 0;
}

/// The slot of the particle that `get_property` is asked about; nothing for a free slot or an empty pixel.
std::optional<int> SelectedParticle(const Call& call)
{
    int index = call.Opt(2, 0);
    // The second argument is a slot until a third one makes it the x coordinate. Negative
    // coordinates are not mirrored here as in `set_property`: a y of -1 counts as absent, and -2
    // raises an error.
    if (const int x = index, y = call.Opt(3, -1); y != -1) {
        RequireInField(call, x, y);
        const MapCell cell = call.Sim().MatterOrEnergyAt(x, y);
        if (!cell)
            return std::nullopt;
        index = cell.Index();
    }
    // Covers the slot that came straight from the script, before it is used as an index.
    RequireSlot(call, index);
    return call.Sim().parts[index].type ? std::optional(index) : std::nullopt;
}

int GetProperty(Call& call)
{
    const std::string_view name = call.Text(1);
    const std::optional<int> index = SelectedParticle(call);
    // Asking for the type of nothing is no error, so scripts can use it to test whether a slot or
    // pixel is empty.
    if (!index && name == "type")
        return call.Return(QX_NONE);
    // Answered before the property lookup, since the slot number is the result and no field has to
    // be read.
    if (index && name == "id")
        return call.Return(*index);

    const PropertyDescriptor* property = CommandInterface::FindParticleProperty(name);
    // An unknown property gets the same message as a missing particle. After this line both the
    // slot and the descriptor can be used.
    if (!index || !property)
        call.Fail("Particle does not exist");
    Particle& part = call.Sim().parts[*index];
    // Unsigned here, although `kso.parts` reads it as signed.
    if (property->offset == offsetof(Particle, dcolour))
        return call.Return(part.dcolour);
    PushProperty(call.state, part, *property);
    return 1;
}

constexpr NamedFunction Functions[] = {{"set_property", Bind<SetProperty>}, {"get_property", Bind<GetProperty>}};

} // namespace

void AddPropertyFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy

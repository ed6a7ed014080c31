/*
 * Supplies the default look of a particle and the table through which an element's fields are
 * reached by name. The look is derived from the element's property flags alone, on top of what the
 * caller has already put into it. The table pairs each name with a kind and a byte offset, so code
 * that holds a descriptor can read or write a field without knowing the member. Neither function
 * changes an element or keeps state between calls.
 */
#include "simulation/Element.h"

#include "simulation/GraphicsContext.h"
#include "simulation/Simulation.h"

// Works on the look that is passed in, so its colours must be set before the call. The tests are
// not exclusive: a radioactive liquid gets both glow and blur.
Looks Element::BasicGraphics(GraphicsContext& context, Particle& part, ParticleLook& look)
{
    const Element& element = context.sim->ElementOf(part.type);
    if (element.Has(PROP_RADIOACTIVE))
        look.pixelMode |= PMODE_GLOW;
    if (element.Has(TYPE_LIQUID))
        look.pixelMode |= PMODE_BLUR;
    if (element.Has(TYPE_GAS)) {
        // Clears the mode bits under PMODE before adding its own, where the tests above only add.
        // It therefore has to come last.
        look.pixelMode = (look.pixelMode & ~PMODE) | FIRE_BLEND | DECO_FIRE;
        // The fire takes half of each colour channel in whole numbers, so 255 gives 127.
        look.SetFire(125, look.colR / 2, look.colG / 2, look.colB / 2);
    }
    // Of the particle only the type was read, so two particles of one type that start with equal
    // looks also end with equal ones.
    return Looks::PerType;
}

// The span points into a static table and stays valid after the return.
std::span<const PropertyDescriptor> Element::GetPropertyList()
{
    // The kind must fit the member's real type, since a bare offset carries none: a four-byte kind
    // on a one-byte field such as HeatConduct would reach into its neighbours. Both spellings of
    // colour lead to the same field.
    static constexpr PropertyDescriptor properties[] = {
        {"Name", PropertyKind::String, offsetof(Element, Name)},
        {"Colour", PropertyKind::Colour, offsetof(Element, Colour)},
        {"Color", PropertyKind::Colour, offsetof(Element, Colour)},
        {"MenuVisible", PropertyKind::Int, offsetof(Element, MenuVisible)},
        {"MenuSection", PropertyKind::Int, offsetof(Element, MenuSection)},
        {"Advection", PropertyKind::Float, offsetof(Element, Advection)},
        {"AirDrag", PropertyKind::Float, offsetof(Element, AirDrag)},
        {"AirLoss", PropertyKind::Float, offsetof(Element, AirLoss)},
        {"Loss", PropertyKind::Float, offsetof(Element, Loss)},
        {"Collision", PropertyKind::Float, offsetof(Element, Collision)},
        {"Gravity", PropertyKind::Float, offsetof(Element, Gravity)},
        {"Diffusion", PropertyKind::Float, offsetof(Element, Diffusion)},
        {"HotAir", PropertyKind::Float, offsetof(Element, HotAir)},
        {"Falldown", PropertyKind::Int, offsetof(Element, Falldown)},
        {"Flammable", PropertyKind::Int, offsetof(Element, Flammable)},
        {"Explosive", PropertyKind::Int, offsetof(Element, Explosive)},
        {"Meltable", PropertyKind::Int, offsetof(Element, Meltable)},
        {"Hardness", PropertyKind::Int, offsetof(Element, Hardness)},
        {"Weight", PropertyKind::Int, offsetof(Element, Weight)},
        {"Temperature", PropertyKind::Float, offsetof(Element, Temperature)},
        {"HeatConduct", PropertyKind::UnsignedChar, offsetof(Element, HeatConduct)},
        {"Description", PropertyKind::String, offsetof(Element, Description)},
        {"State", PropertyKind::SignedChar, offsetof(Element, State)},
        {"Properties", PropertyKind::Int, offsetof(Element, Properties)},
        {"LowPressure", PropertyKind::Float, offsetof(Element, LowPressure)},
        {"LowPressureTransition", PropertyKind::Int, offsetof(Element, LowPressureTransition)},
        {"HighPressure", PropertyKind::Float, offsetof(Element, HighPressure)},
        {"HighPressureTransition", PropertyKind::Int, offsetof(Element, HighPressureTransition)},
        {"LowTemperature", PropertyKind::Float, offsetof(Element, LowTemperature)},
        {"LowTemperatureTransition", PropertyKind::Int, offsetof(Element, LowTemperatureTransition)},
        {"HighTemperature", PropertyKind::Float, offsetof(Element, HighTemperature)},
        {"HighTemperatureTransition", PropertyKind::Int, offsetof(Element, HighTemperatureTransition)},
    };
    return properties;
}

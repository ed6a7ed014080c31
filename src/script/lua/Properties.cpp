/*
 * Copies single fields between a script's stack and a Particle or an Element, with the
 * descriptor's kind choosing the C++ type through which the memory is accessed. The exported
 * overloads lead into two templates, one that reads and one that writes. On the writing side the
 * checks run before the store, so a rejected value leaves the record unchanged.
 */
#include "script/lua/Properties.h"

#include "script/lua/Checks.h"

#include <algorithm>

namespace lua {

namespace {

template <class Record>
void PushField(lua_State* state, Record& record, const PropertyDescriptor& property)
{
    switch (property.kind) {
    case PropertyKind::ElementId:
    case PropertyKind::Int: return Push(state, property.In<int>(record));
    // Read as unsigned, so that the colour 0xFF000000 reaches the script as 4278190080 and not as
    // -16777216.
    case PropertyKind::Colour:
    case PropertyKind::Unsigned: return Push(state, property.In<unsigned>(record));
    case PropertyKind::Float: return Push(state, property.In<float>(record));
    case PropertyKind::String: return Push(state, property.In<std::string>(record));
    case PropertyKind::SignedChar: return Push(state, property.In<signed char>(record));
    case PropertyKind::UnsignedChar: return Push(state, property.In<unsigned char>(record));
    }
}

template <class Record>
void StoreField(Call& call, int index, Record& record, const PropertyDescriptor& property)
{
    switch (property.kind) {
    case PropertyKind::ElementId:
    case PropertyKind::Int:
    case PropertyKind::Colour:
    // Signed and unsigned fields take the same 32 bits: -1 stored in an unsigned field reads back
    // as 4294967295.
    case PropertyKind::Unsigned: property.In<int>(record) = call.Raw(index); break;
    case PropertyKind::Float: property.In<float>(record) = float(call.RawNum(index)); break;
    case PropertyKind::String: property.In<std::string>(record) = call.RawText(index); break;
    case PropertyKind::SignedChar:
    // Both char kinds keep the low eight bits: 300 becomes 44, and -1 becomes 255, which a signed
    // field reads back as -1.
    case PropertyKind::UnsignedChar: property.In<unsigned char>(record) = call.Raw(index) & 0xFF; break;
    }
}

bool IsTransition(const PropertyDescriptor& property)
{
    static constexpr std::size_t Offsets[] = {
        offsetof(Element, LowPressureTransition), offsetof(Element, HighPressureTransition),
        offsetof(Element, LowTemperatureTransition), offsetof(Element, HighTemperatureTransition)};
    return std::ranges::count(Offsets, property.offset);
}

} // namespace

void PushProperty(lua_State* state, Particle& part, const PropertyDescriptor& property)
{
    PushField(state, part, property);
}

void PushProperty(lua_State* state, Element& element, const PropertyDescriptor& property)
{
    PushField(state, element, property);
}

void StoreProperty(Call& call, int index, Particle& part, const PropertyDescriptor& property)
{
    // Called only for the error it raises. It has to come first, because StoreField would write
    // any integer.
    if (property.offset == offsetof(Particle, type))
        CheckedElementId(call, call.Raw(index));
    StoreField(call, index, part, property);
}

void StoreProperty(Call& call, int index, Element& element, const PropertyDescriptor& property)
{
    // Both ends of the range are valid transitions. Other fields of an element are stored without
    // a range check.
    if (IsTransition(property) && (call.Raw(index) < NoTransition || call.Raw(index) > SpecialTransition))
        call.Fail("Invalid transition (%d)", call.Raw(index));
    StoreField(call, index, element, property);
}

} // namespace lua

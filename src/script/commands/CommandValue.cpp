/*
 * Reads a value as a requested kind. Require compares kinds before std::get is used, so a mismatch
 * surfaces as the language's own exception, with both kinds named, and not as
 * std::bad_variant_access.
 */
#include "script/commands/CommandValue.h"

#include "common/Text.h"

#include <iterator>

namespace {

const char* NameOf(ValueKind kind)
{
    // The names must follow the order of ValueKind, whose number is the index.
    static constexpr const char* Names[] = {"Number", "Point", "String", "Null", "Function"};
    return unsigned(kind) < std::size(Names) ? Names[int(kind)] : "Unknown";
}

} // namespace

InvalidConversionException::InvalidConversionException(ValueKind from, ValueKind to)
    : GeneralException(Format("Invalid conversion from %s to %s", NameOf(from), NameOf(to)))
{}

int CommandValue::ToNumber() const
{
    Require(ValueKind::Number);
    return std::get<int>(payload);
}

ui::Point CommandValue::ToPoint() const
{
    Require(ValueKind::Point);
    return std::get<ui::Point>(payload);
}

std::string CommandValue::ToString() const
{
    // Handled before Require, which would refuse a number here.
    if (GetKind() == ValueKind::Number)
        return NumberToString(ToNumber());
    Require(ValueKind::String);
    return std::get<std::string>(payload);
}

void CommandValue::Require(ValueKind kind) const
{
    if (GetKind() != kind)
        throw InvalidConversionException(GetKind(), kind);
}

#pragma once

#include <cstddef>
#include <string_view>

enum class PropertyKind {
    ElementId, ///< int
    Colour,    ///< unsigned
    Int,
    Unsigned,
    Float,
    String, ///< std::string
    SignedChar,
    UnsignedChar,
};

/// A field of Particle or Element that scripts and the property tool reach by name.
struct PropertyDescriptor {
    std::string_view name;
    PropertyKind kind;
    std::size_t offset; ///< in bytes from the start of the record

    /// The field within `record`. `Field` must be the type that `kind` stands for.
    template <typename Field, typename Record>
    Field& In(Record& record) const
    {
        return *reinterpret_cast<Field*>(reinterpret_cast<char*>(&record) + offset);
    }
};

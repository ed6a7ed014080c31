#pragma once

#include "common/Bytes.h"

namespace zel {

/// The values are the bytes of the code. Operands are taken from the stack, on which the last lies on top.
enum class Opcode : std::uint8_t {
    // Followed by an operand
    Load,  ///< the operand is a variable's offset
    Store, ///< likewise
    Constant,
    Increment,

    Discard,
    Duplicate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Negate,
    Create,      ///< slot, x, y, type -> the new particle, or -1
    Transform,   ///< two values -> -1; it has no effect on the field
    GetParticle, ///< x, y -> the matter there, or -1
    GetPosition, ///< particle -> x, y; both -1 when there is no such particle
    Kill,        ///< particle -> 0

    // Followed by an operand
    LoadProperty,  ///< particle -> the raw word at the operand's offset in it
    StoreProperty, ///< value, particle ->
    JumpEqual,     ///< the operand of a jump counts instructions, not bytes
    JumpNotEqual,
    JumpGreater,
    JumpGreaterEqual,
    JumpLess,
    JumpLessEqual,
    Jump,
    Return, ///< ends a scope of so many bytes; the run goes on
    Enter,  ///< begins one
};

constexpr bool HasOperand(Opcode opcode)
{
    return opcode <= Opcode::Increment || (opcode >= Opcode::LoadProperty && opcode <= Opcode::Enter);
}

struct Instruction {
    Opcode opcode;
    int operand;
};

/// Every value, operand and size is a little-endian word of this many bytes.
constexpr int WordSize = 4;

/// The caller has checked that the word lies inside `bytes`.
constexpr void WriteWord(std::span<std::uint8_t> bytes, std::size_t position, int value)
{
    for (int i = 0; i < WordSize; i++)
        bytes[position + i] = std::uint8_t(value >> 8 * i);
}

/// The room for variables: 192 of them, at the offsets 0, 4, 8 ...
constexpr int VariableBytes = 768;

// A program image is a header, a macro table, a property table and the code. The header is the magic and the sizes of
// the other three. A table entry names what to write into an operand when the program is loaded: it has the operand's
// position in the code, a byte with the length of the name, and the name.
constexpr std::string_view ImageMagic = "ZVM1";
constexpr std::size_t ImageHeaderSize = 16;

} // namespace zel

/*
 * Turns the parser's calls into the bytes of a program image. Each instruction is appended as an
 * opcode byte, followed by a little-endian word if it has an operand. Operands not yet known are
 * written as 0 and their positions noted: Finish patches jumps and frame sizes, while element and
 * property names go into tables ahead of the code. Declarations, variable access and Return work
 * on the innermost scope, so a scope must be open before they are called.
 */
#include "script/zel/Generator.h"

#include "common/Text.h"
#include "script/zel/Errors.h"

#include <algorithm>
#include <ostream>

namespace zel::compiler {

namespace {

// The opcode's number is the index, so the names must keep the order of Opcode. The assertion
// notices a missing name, but not two that are swapped.
std::string_view MnemonicOf(Opcode opcode)
{
    // clang-format off
    static constexpr std::string_view Mnemonics[] = {
        "load", "store", "const", "inc", "discard", "duplicate",
        "add", "sub", "mul", "div", "remainder", "neg",
        "create", "transform", "getpart", "getpos", "kill", "loadprop", "storeprop",
        "jumpe", "jumpne", "jumpg", "jumpge", "jumpl", "jumple", "jump", "return", "enter",
    };
    // clang-format on
    static_assert(std::size(Mnemonics) == std::size_t(Opcode::Enter) + 1);
    return Mnemonics[int(opcode)];
}

} // namespace

void Generator::BeginFunction(const std::string& name)
{
    BeginScope(name, {});
}

void Generator::BeginBlock(const std::string& name)
{
    // The variables are copied, so what the block declares stays unknown to the outer scope. The
    // copy is also complete before `scopes` grows, which could move the original.
    BeginScope(name, scopes.back().variables);
}

void Generator::BeginScope(const std::string& name, std::vector<std::string> inherited)
{
    // The size of `frameSizes` is the index of the entry pushed on the next line, so these two
    // steps must keep their order.
    scopes.push_back({std::move(inherited), frameSizes.size()});
    frameSizes.push_back(0);
    Label(name);
}

void Generator::Declare(const std::string& name)
{
    Scope& scope = scopes.back();
    // Offsets count inherited variables, but the frame size does not. In a block that inherits
    // two, the first of its own gets offset 8, while its frame grows from 0 to 4.
    const std::size_t offset = scope.variables.size() * WordSize;
    if (offset >= VariableBytes)
        throw ProgramException("Too many variables");
    scope.variables.push_back(name);
    frameSizes[scope.frame] += WordSize;
    trace << "#declare " << name << ' ' << offset << std::endl;
}

void Generator::Label(const std::string& name)
{
    // Labels count instructions, not bytes: after one Load and one Add the label is 2, though the
    // code is 6 bytes long. A name that is already present keeps its first position.
    labels.emplace(name, instructionCount);
    trace << '.' << name << std::endl;
}

std::string Generator::UniqueName(const std::string& base)
{
    // All bases share one counter, so "if" and then "while" give "if_0_" and "while_1_".
    return Format("%s_%u_", base.c_str(), labelCounter++);
}

void Generator::Emit(Opcode opcode)
{
    code.push_back(std::uint8_t(opcode));
    instructionCount++;
    trace << MnemonicOf(opcode) << std::endl;
}

void Generator::Constant(const std::string& literal)
{
    EmitWithOperand(Opcode::Constant, literal, StringToInt(literal));
}

void Generator::Increment(int amount)
{
    EmitWithOperand(Opcode::Increment, NumberToString(amount), amount);
}

void Generator::Enter()
{
    // The scope's variables may be declared after this, so the size is filled in at the end. The
    // frame's index is noted because the scope itself will be gone by then.
    enters.push_back({EmitWithOperand(Opcode::Enter, "#", 0), scopes.back().frame});
}

void Generator::Return()
{
    // Must be read before the pop. The entry in `frameSizes` outlives the scope, for
    // FillFrameSizes to use.
    const int frameSize = frameSizes[scopes.back().frame];
    EmitWithOperand(Opcode::Return, NumberToString(frameSize), frameSize);
    scopes.pop_back();
}

int Generator::OffsetOf(const std::string& variable) const
{
    const std::vector<std::string>& variables = scopes.back().variables;
    const auto found = std::ranges::find(variables, variable);
    if (found == variables.end())
        throw VariableNotFoundException(variable);
    return int(found - variables.begin()) * WordSize;
}

std::size_t Generator::EmitWithOperand(Opcode opcode, const std::string& traced, int operand)
{
    code.push_back(std::uint8_t(opcode));
    AppendLittle32(code, operand);
    instructionCount++;
    trace << MnemonicOf(opcode) << ' ' << traced << std::endl;
    // The operand is the last word written: after a first instruction of 5 bytes, this gives 1.
    return code.size() - WordSize;
}

void Generator::EmitPlaceholder(Opcode opcode, const std::string& name, std::vector<Placeholder>& list)
{
    list.push_back({EmitWithOperand(opcode, name, 0), name});
}

Bytes Generator::Finish()
{
    // Both patches must be done before `sections` copies the code. The image is then the magic,
    // the three section lengths, and the sections in the same order.
    FillJumps();
    FillFrameSizes();

    const Bytes sections[] = {EncodeTable(macros), EncodeTable(properties), code};
    Bytes image = ToBytes(ImageMagic);
    for (const Bytes& section : sections)
        AppendLittle32(image, std::uint32_t(section.size()));
    for (const Bytes& section : sections)
        image.insert(image.end(), section.begin(), section.end());
    return image;
}

void Generator::FillJumps()
{
    for (const auto& [position, name] : jumps) {
        const auto label = labels.find(name);
        if (label == labels.end())
            throw SymbolNotFoundException(name);
        // The label's instruction number replaces the 0, whether the label came before or after
        // the jump.
        trace << "Setting placeholder at " << position << " with " << label->second << " for" << name << std::endl;
        WriteWord(code, position, label->second);
    }
}

void Generator::FillFrameSizes()
{
    for (const auto& [position, frame] : enters) {
        trace << "Setting value placeholder at " << position << " with " << frameSizes[frame] << std::endl;
        WriteWord(code, position, frameSizes[frame]);
    }
}

Bytes Generator::EncodeTable(const std::vector<Placeholder>& entries)
{
    Bytes table;
    for (const auto& [position, name] : entries) {
        // The length is stored in one byte, hence the limit of 255. An entry is the position, the
        // length and the unterminated name, so a name of 4 letters takes 4 + 1 + 4 = 9 bytes.
        if (name.size() > UINT8_MAX)
            throw ProgramException("Name too long: " + name);
        AppendLittle32(table, std::uint32_t(position));
        table.push_back(std::uint8_t(name.size()));
        table.insert(table.end(), name.begin(), name.end());
    }
    return table;
}

} // namespace zel::compiler

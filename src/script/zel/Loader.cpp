/*
 * Turns a program image into a list of instructions fit for one simulation. Sections are cut off
 * the front of a shrinking view, names from the two tables are resolved and patched into a copy of
 * the code, and only then is the code decoded. Bad input ends in an exception, so a caller gets a
 * whole program or none.
 */
#include "script/zel/Loader.h"

#include "script/zel/Errors.h"
#include "simulation/Simulation.h"

#include <ostream>

namespace zel {

namespace {

void Require(bool condition)
{
    if (!condition)
        throw InvalidProgramException();
}

/// Cuts bytes off the front.
ByteView Take(ByteView& bytes, std::size_t count)
{
    // The check comes before the cut because all reads of the image go through here: a size field
    // that is too large throws instead of reading past the end.
    Require(count <= bytes.size());
    const ByteView taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

std::uint32_t TakeWord(ByteView& bytes)
{
    return ReadLittle32(Take(bytes, WordSize), 0);
}

/// Of several elements with one identifier, the last counts.
int ResolveElement(const Simulation& sim, const std::string& identifier)
{
    // Counting down makes the first match the one with the highest ID.
    for (int id = QX_NUM - 1; id >= 0; id--)
        if (sim.elements[id].Enabled && sim.elements[id].Identifier == identifier)
            return id;
    throw UnresolvedValueException(identifier);
}

/// Only a property that is one word wide can be loaded and stored.
int ResolveProperty(const std::string& name, std::ostream& trace)
{
    for (const PropertyDescriptor& property : Particle::GetPropertyList()) {
        trace << property.offset << std::endl;
        if (property.name == name && property.kind <= PropertyKind::Float)
            return int(property.offset);
    }
    throw UnresolvedValueException(name);
}

/// Writes what each entry of a table names into the code.
template <class Resolver>
void ApplyTable(ByteView table, std::string_view title, Resolver resolve, Bytes& code, std::ostream& trace)
{
    // An entry takes 4 + 1 + length bytes, so a name of seven letters makes 12. A remainder of
    // four bytes or fewer is ignored; a longer one must hold a whole entry.
    while (table.size() > WordSize) {
        // Held in 64 bits so that the range check below cannot wrap: 0xFFFFFFFF + 4 would be 3 in
        // 32 bits and pass.
        const std::uint64_t position = TakeWord(table);
        const std::size_t length = Take(table, 1).front();
        const std::string name(AsText(Take(table, length)));
        const int value = resolve(name);
        Require(position + WordSize <= code.size());
        trace << title << " insertion [" << name << "] at " << position << " with " << value << std::endl;
        WriteWord(code, position, value);
    }
}

// One element per instruction, whatever its length in bytes, which is why jumps can count
// instructions. A byte beyond the last opcode is kept, without an operand.
std::vector<Instruction> Decode(ByteView code, std::ostream& trace)
{
    std::vector<Instruction> program;
    while (!code.empty()) {
        const Opcode opcode{Take(code, 1).front()};
        int operand = 0;
        if (HasOperand(opcode)) {
            operand = int(TakeWord(code));
            trace << "Got integer " << operand << std::endl;
        }
        // Any word that lies inside a particle, aligned or not.
        if (opcode == Opcode::LoadProperty || opcode == Opcode::StoreProperty)
            Require(operand >= 0 && operand <= int(sizeof(Particle)) - WordSize);
        program.push_back({opcode, operand});
    }
    return program;
}

} // namespace

std::vector<Instruction> LoadImage(ByteView image, const Simulation& sim, std::ostream& trace)
{
    ByteView header = Take(image, ImageHeaderSize);
    Require(AsText(Take(header, ImageMagic.size())) == ImageMagic);
    const ByteView macros = Take(image, TakeWord(header));
    const ByteView properties = Take(image, TakeWord(header));
    const ByteView unlinked = Take(image, TakeWord(header));

    const auto elementId = [&](const std::string& identifier) { return ResolveElement(sim, identifier); };
    const auto propertyOffset = [&](const std::string& name) { return ResolveProperty(name, trace); };
    // The view is read-only, so the patches go into a copy.
    Bytes code(unlinked.begin(), unlinked.end());
    // Both tables are applied before decoding, because Decode checks the property offsets that
    // they fill in.
    ApplyTable(macros, "Macro", elementId, code, trace);
    ApplyTable(properties, "Property", propertyOffset, code, trace);
    return Decode(code, trace);
}

} // namespace zel

/*
 * Runs a loaded program on a small stack machine, once per call of Run, with LoadProgram called
 * beforehand. Each instruction must pass IsPossible before Execute sees it, so the handlers use
 * the stack and the variables without checks of their own. Apart from the three that Run sets,
 * variables keep their values from one run to the next until another program is loaded.
 */
#include "script/zel/VirtualMachine.h"

#include "script/FieldEdits.h"
#include "script/zel/Loader.h"
#include "simulation/Simulation.h"

#include <cstring>
#include <functional>
#include <utility>

namespace zel {

namespace {

/// Variables are laid out downwards from this address.
constexpr int VariableBase = VariableBytes - WordSize;

struct StackEffect {
    std::uint8_t pops, pushes;
};

// Must agree with what Execute does, as IsPossible relies on it. An opcode that only changes the
// top counts as one pop and one push, so that an empty stack is refused. A new opcode that touches
// the stack needs a case here, or it passes as {0, 0}.
constexpr StackEffect EffectOf(Opcode opcode)
{
    using enum Opcode;
    switch (opcode) {
    case Load:
    case Constant: return {0, 1};
    case Store:
    case Discard: return {1, 0};
    case Increment:
    case Negate:
    case Kill:
    case LoadProperty: return {1, 1};
    case Duplicate:
    case GetPosition: return {1, 2};
    case Add:
    case Subtract:
    case Multiply:
    case Divide:
    case Remainder:
    case Transform:
    case GetParticle: return {2, 1};
    case Create: return {4, 1};
    case StoreProperty:
    case JumpEqual:
    case JumpNotEqual:
    case JumpGreater:
    case JumpGreaterEqual:
    case JumpLess:
    case JumpLessEqual: return {2, 0};
    default: return {0, 0};
    }
}

// In 64 bits, where the lowest int divided by -1 does not trap.
int Quotient(std::int64_t dividend, std::int64_t divisor)
{
    // A zero divisor gives 0. The lowest int divided by -1 is 2147483648, which wraps back to the
    // lowest int.
    return divisor ? int(dividend / divisor) : 0;
}

int RemainderOf(std::int64_t dividend, std::int64_t divisor)
{
    // The sign follows the dividend: -7 and 3 give -1.
    return divisor ? int(dividend % divisor) : 0;
}

} // namespace

void VirtualMachine::LoadProgram(ByteView image, std::ostream& trace)
{
    // Comes first because it may throw, in which case the old program and its variables stay as
    // they were.
    program = LoadImage(image, sim, trace);
    variables = {};
    height = 0;
}

bool VirtualMachine::Run(int index, int x, int y)
{
    // The program finds its particle's index, x and y at the offsets 0, 4 and 8.
    WriteVariable(0, index);
    WriteVariable(WordSize, x);
    WriteVariable(2 * WordSize, y);

    counter = 0;
    for (int steps = 0; counter < program.size(); steps++) {
        // The counter moves on before the instruction runs, so a jump simply overwrites it with an
        // absolute index.
        const Instruction instruction = program[counter++];
        // The limit stops endless loops. A program that ends after exactly StepLimit instructions
        // still succeeds, as the loop condition is tested first.
        if (steps == StepLimit || !IsPossible(instruction)) [[unlikely]] {
            // Whatever the aborted run left on the stack must not reach the next one.
            height = 0;
            return false;
        }
        Execute(instruction);
    }
    return true;
}

bool VirtualMachine::IsPossible(Instruction instruction) const
{
    const auto [pops, pushes] = EffectOf(instruction.opcode);
    const bool namesVariable = instruction.opcode == Opcode::Load || instruction.opcode == Opcode::Store;
    // Duplicate on a full stack fails here, as it would end one value higher. The unsigned
    // comparison covers both ends of the range: a negative offset turns into a huge number, and
    // 764 is the last one allowed.
    return height >= pops && height - pops + pushes <= StackCapacity &&
           (!namesVariable || unsigned(instruction.operand) <= unsigned(VariableBase));
}

template <class Operation>
void VirtualMachine::Combine(Operation operation)
{
    // The right operand lies on top, and the result replaces the left one: 10, 4, Subtract leaves
    // 6.
    const int right = Pop();
    Top() = operation(Top(), right);
}

/// A target outside the program ends the run.
template <class Comparison>
void VirtualMachine::JumpIf(Comparison holds, int target)
{
    const int right = Pop(), left = Pop();
    if (holds(left, right))
        counter = target;
}

void VirtualMachine::Execute(Instruction instruction)
{
    using enum Opcode;
    const int operand = instruction.operand;
    switch (instruction.opcode) {
    case Load: Push(ReadVariable(operand)); break;
    case Store: WriteVariable(operand, Pop()); break;
    case Constant: Push(operand); break;
    case Increment: Top() += operand; break;
    case Discard: Pop(); break;
    case Duplicate: Push(Top()); break;

    case Add: Combine(std::plus()); break;
    case Subtract: Combine(std::minus()); break;
    case Multiply: Combine(std::multiplies()); break;
    case Divide: Combine(Quotient); break;
    case Remainder: Combine(RemainderOf); break;
    case Negate: Top() = -Top(); break;

    case Create: CreateParticle(); break;
    case Transform: Combine([](int, int) { return -1; }); break;
    case GetParticle: PushParticleAt(); break;
    case GetPosition: PushPosition(Pop()); break;
    // Puts the result 0 where the index was, so the height of the stack does not change.
    case Kill: sim.KillPart(std::exchange(Top(), 0)); break;
    case LoadProperty: Top() = ReadProperty(Top(), operand); break;
    case StoreProperty: {
        // Popped in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const int index = Pop();
        WriteProperty(index, operand, Pop());
        break;
    }

    case JumpEqual: JumpIf(std::equal_to(), operand); break;
    case JumpNotEqual: JumpIf(std::not_equal_to(), operand); break;
    case JumpGreater: JumpIf(std::greater(), operand); break;
    case JumpGreaterEqual: JumpIf(std::greater_equal(), operand); break;
    case JumpLess: JumpIf(std::less(), operand); break;
    case JumpLessEqual: JumpIf(std::less_equal(), operand); break;
    case Jump: counter = operand; break;

    // With no calls there is a single frame, so scopes need no work at run time. Unknown opcodes do nothing either.
    case Return:
    case Enter: break;
    }
}

// Offset 0 is the last word, at bytes 764 to 767, and offset 764 is the first. IsPossible has
// already checked the range.
int VirtualMachine::ReadVariable(int offset) const
{
    return int(ReadLittle32(variables, VariableBase - offset));
}

void VirtualMachine::WriteVariable(int offset, int value)
{
    WriteWord(variables, VariableBase - offset, value);
}

void VirtualMachine::CreateParticle()
{
    // Popped in the reverse of the order in which they were pushed; the declarators run from left
    // to right, so their order matters.
    const int type = Pop(), y = Pop(), x = Pop(), placement = Pop();
    Push(CreateScriptedPart(sim, placement, x, y, type));
}

void VirtualMachine::PushParticleAt()
{
    const int y = Pop(), x = Pop();
    const MapCell cell = sim.MatterAt(x, y);
    Push(cell ? cell.Index() : -1);
}

void VirtualMachine::PushPosition(int index)
{
    // The slot test must come first, as it guards the array access.
    const bool exists = IsSlot(index) && sim.parts[index].type != QX_NONE;
    Push(exists ? ToInt(sim.parts[index].x) : -1);
    // Pushed last, so y ends on top, where the code of a neighbour loop expects it.
    Push(exists ? ToInt(sim.parts[index].y) : -1);
}

// Copies raw bytes, since the offset may be unaligned and the field may be a float: 1.0f reads as
// 1065353216. The loader has made sure that the word lies inside the particle. An index that is no
// slot gives 0.
int VirtualMachine::ReadProperty(int index, int offset) const
{
    int value = 0;
    if (IsSlot(index))
        std::memcpy(&value, reinterpret_cast<const char*>(&sim.parts[index]) + offset, sizeof value);
    return value;
}

/// A free slot is left alone: giving it a type would make a particle that the simulation does not know of. So is a
/// particle that the word would give a type that is no element; the word may cover the type in part.
void VirtualMachine::WriteProperty(int index, int offset, int value)
{
    if (!IsSlot(index) || sim.parts[index].type == QX_NONE)
        return;
    char* const particle = reinterpret_cast<char*>(&sim.parts[index]);
    static_assert(offsetof(Particle, type) == 0);
    // Only a word that starts in the first four bytes can touch the type. The write is tried on a
    // copy first: at offset 2 it replaces the upper half of the type. Eight bytes are enough, as a
    // word at offset 3 ends at byte 6.
    if (offset < WordSize) {
        std::uint8_t head[2 * WordSize];
        std::memcpy(head, particle, sizeof head);
        WriteWord(head, offset, value);
        const int type = int(ReadLittle32(head, 0));
        if (type != QX_NONE && !sim.IsParticleType(type))
            return;
    }
    std::memcpy(particle + offset, &value, sizeof value);
}

} // namespace zel

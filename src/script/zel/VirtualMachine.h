#pragma once

#include "script/zel/Instruction.h"

#include <array>
#include <iosfwd>

class Simulation;

namespace zel {

/// Runs a particle program on a simulation. Any image that loads is safe to run: arithmetic wraps, division by zero
/// gives 0, and what is no particle reads as 0 and cannot be written or killed. Variables keep their values from one
/// run to the next.
class VirtualMachine {
public:
    static constexpr int StackCapacity = 63;
    /// The instructions of one run. Four loops inside each other fit with room to spare.
    static constexpr int StepLimit = 1'000'000;

    /// The simulation is borrowed.
    explicit VirtualMachine(Simulation& sim) : sim(sim) {}

    /// Throws as LoadImage does, and then keeps the program and memory that it had; a program that loads starts with
    /// its variables 0 and an empty stack.
    void LoadProgram(ByteView image, std::ostream& trace);

    /// Runs the program once, with a particle's slot and pixel in its first three variables. Allocates nothing.
    /// False when the run was cut short: by the step limit, a full or empty stack, or a variable that does not exist.
    bool Run(int index, int x, int y);

private:
    /// The instruction has been found possible.
    void Execute(Instruction instruction);
    bool IsPossible(Instruction instruction) const;

    void Push(int value) { stack[height++] = value; }
    int Pop() { return stack[--height]; }
    int& Top() { return stack[height - 1]; }
    template <class Operation>
    void Combine(Operation operation);
    template <class Comparison>
    void JumpIf(Comparison holds, int target);

    int ReadVariable(int offset) const;
    void WriteVariable(int offset, int value);

    void CreateParticle();
    void PushParticleAt();
    void PushPosition(int index);
    int ReadProperty(int index, int offset) const;
    void WriteProperty(int index, int offset, int value);

    Simulation& sim;
    std::vector<Instruction> program;
    std::size_t counter = 0; ///< the next instruction
    std::array<std::uint8_t, VariableBytes> variables{};
    std::array<int, StackCapacity> stack{};
    int height = 0;
};

} // namespace zel

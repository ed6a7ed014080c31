#pragma once

#include "script/zel/Instruction.h"

#include <iosfwd>
#include <string>
#include <unordered_map>

namespace zel::compiler {

/// Builds the image of one program from the parser's calls, and writes a line about each to a trace.
/// What does not fit the image or the machine throws ProgramException.
class Generator {
public:
    explicit Generator(std::ostream& trace) : trace(trace) {}

    /// Opens a scope without variables, and puts a label at its start.
    void BeginFunction(const std::string& name);
    /// The same for a scope that also sees the variables of the current one.
    void BeginBlock(const std::string& name);
    /// Of a name that is declared twice, the first declaration counts.
    void Declare(const std::string& name);
    void Label(const std::string& name);
    /// A new prefix for labels and hidden variables, which no name in the source can have.
    std::string UniqueName(const std::string& base);

    /// For the opcodes without an operand.
    void Emit(Opcode opcode);
    // These two throw VariableNotFoundException.
    void Load(const std::string& variable) { EmitWithOperand(Opcode::Load, variable, OffsetOf(variable)); }
    void Store(const std::string& variable) { EmitWithOperand(Opcode::Store, variable, OffsetOf(variable)); }
    /// A fraction is dropped, and a number that does not fit gives 0.
    void Constant(const std::string& literal);
    void ElementConstant(const std::string& identifier) { EmitPlaceholder(Opcode::Constant, identifier, macros); }
    void Increment(int amount);
    void LoadProperty(const std::string& name) { EmitPlaceholder(Opcode::LoadProperty, name, properties); }
    void StoreProperty(const std::string& name) { EmitPlaceholder(Opcode::StoreProperty, name, properties); }
    /// The label may follow later.
    void Jump(const std::string& label, Opcode jump = Opcode::Jump) { EmitPlaceholder(jump, label, jumps); }
    void Enter();
    /// Also closes the scope.
    void Return();

    /// Throws SymbolNotFoundException for a jump without its label.
    Bytes Finish();

private:
    struct Scope {
        std::vector<std::string> variables; ///< a word each, from offset 0; the inherited ones first
        std::size_t frame;                  ///< its place in `frameSizes`
    };

    /// An operand that is filled in later.
    struct Placeholder {
        std::size_t position;
        std::string name;
    };

    struct FramePlaceholder {
        std::size_t position;
        std::size_t frame;
    };

    void BeginScope(const std::string& name, std::vector<std::string> inherited);
    int OffsetOf(const std::string& variable) const;
    /// Gives the operand's position in the code.
    std::size_t EmitWithOperand(Opcode opcode, const std::string& traced, int operand);
    void EmitPlaceholder(Opcode opcode, const std::string& name, std::vector<Placeholder>& list);

    void FillJumps();
    void FillFrameSizes();
    static Bytes EncodeTable(const std::vector<Placeholder>& entries);

    std::ostream& trace;
    Bytes code;
    int instructionCount = 0;
    unsigned labelCounter = 0;

    std::vector<Scope> scopes;   ///< the open ones, innermost last
    std::vector<int> frameSizes; ///< the bytes that each scope, open or closed, has declared itself
    std::unordered_map<std::string, int> labels;
    std::vector<Placeholder> jumps, macros, properties;
    std::vector<FramePlaceholder> enters;
};

} // namespace zel::compiler

/*
 * Compiles a particle program in a single pass, emitting stack code while it reads, with one token
 * of lookahead in `current`. An expression leaves exactly one value on the stack and a statement
 * leaves the stack as it found it; jumps between statements depend on that. Labels may be used
 * before they are placed, and the generator settles them when it finishes. The first error throws
 * and ends the compilation, so nothing is restored on that path.
 */
#include "script/zel/Parser.h"

#include "common/Text.h"
#include "script/zel/Errors.h"

#include <utility>

namespace zel::compiler {

using enum TokenKind;

namespace {

/// Of blocks and expressions together: more than any program needs, and little for the stack.
constexpr int MaxDepth = 200;

// Each of these opcodes takes its arguments off the stack and pushes one result, so a built-in can
// serve as an expression, and Statement can drop the result with a single Discard.
struct BuiltIn {
    TokenKind keyword;
    int arguments;
    Opcode opcode;
};

constexpr BuiltIn BuiltIns[] = {
    {Kill, 1, Opcode::Kill},
    {Create, 4, Opcode::Create},
    {Transform, 2, Opcode::Transform},
};

/// Each comparison with the jump that is taken when it does not hold.
constexpr std::pair<TokenKind, Opcode> Comparisons[] = {
    {Less, Opcode::JumpGreaterEqual}, {LessEqual, Opcode::JumpGreater}, {Greater, Opcode::JumpLessEqual},
    {GreaterEqual, Opcode::JumpLess}, {Equal, Opcode::JumpNotEqual},    {NotEqual, Opcode::JumpEqual},
};

} // namespace

Bytes Parser::Compile()
{
    // At least one function is required: empty source still reaches Expect(Function) and fails.
    do
        FunctionDefinition();
    while (current.kind == Function);
    return generator.Finish();
}

void Parser::FunctionDefinition()
{
    Expect(Function);
    generator.BeginFunction(Expect(Identifier));
    Expect(LeftBracket);
    if (current.kind != RightBracket)
        Parameters();
    Expect(RightBracket);
    Block();
    Expect(End);
    generator.Return();
}

void Parser::Parameters()
{
    do {
        if (!AcceptTypeName())
            Fail("type name");
        generator.Declare(Expect(Identifier));
    } while (Accept(Comma));
}

// Stops at the closing keyword without consuming it, since only the caller knows whether "end",
// "elseif" or "else" may follow. The end of the input is none of these, so it goes to Statement,
// which fails, and the loop cannot run forever.
void Parser::Block()
{
    Descend();
    if (AcceptTypeName()) {
        do
            generator.Declare(Expect(Identifier));
        while (Accept(Comma));
    }
    while (current.kind != End && current.kind != ElseIf && current.kind != Else)
        Statement();
    depth--;
}

// The current token alone decides which statement follows. An Invalid token without text is the
// end of the input, and is reported as a missing "end".
void Parser::Statement()
{
    if (current.kind == Identifier)
        Assignment(Advance());
    else if (Accept(Neighbour))
        NeighbourLoop();
    else if (Accept(If))
        IfStatement();
    else if (current.kind == Break || current.kind == Continue)
        LoopJump();
    else if (AcceptBuiltIn())
        generator.Emit(Opcode::Discard);
    else
        Fail(current.text.empty() && current.kind == Invalid ? NameOf(End) : "statement");
}

/// A name on its own is a statement that does nothing.
void Parser::Assignment(const std::string& variable)
{
    if (Accept(Assign)) {
        Expression();
        generator.Store(variable);
    } else if (Accept(Dot)) {
        const std::string property = Expect(Identifier);
        Expect(Assign);
        Expression();
        // The particle is loaded after the value because StoreProperty expects it on top.
        generator.Load(variable);
        generator.StoreProperty(property);
    }
}

/// Visits the nine pixels round a particle, its own included, row by row.
void Parser::NeighbourLoop()
{
    const std::string variable = Expect(Identifier);
    // The unique prefix keeps the labels and counters of nested loops apart. The outer prefix
    // comes back at the end, so that a later "break" there leaves the right loop.
    const std::string outerLoop = std::exchange(loop, generator.UniqueName("neighbour"));
    generator.BeginBlock(loop + "Start");
    generator.Declare(variable);
    for (const char* hidden : {"X", "Y", "minX", "maxX", "maxY"})
        generator.Declare(loop + hidden);
    generator.Enter();

    Expect(Of);
    // Evaluated once, ahead of the "Next" label, so the bounds stay fixed even if the body moves
    // or kills the particle.
    Expression();
    StartNeighbourScan();
    Expect(Do);
    FetchNeighbour(variable);
    Block();
    StepToNextNeighbour();

    // "break" and a finished scan both arrive here, before the Return, so either way the scope is
    // closed.
    generator.Label(loop + "End");
    generator.Return();
    Expect(End);
    loop = outerLoop;
}

/// Sets the loop's bounds from the particle on top of the stack.
void Parser::StartNeighbourScan()
{
    // Pushes x and then y, so y is dealt with first. A particle at (10, 20) gives Y = 19, maxY =
    // 21, X = minX = 9 and maxX = 11. Without a particle both are -1, and the scan covers -2 to 0.
    generator.Emit(Opcode::GetPosition);

    generator.Emit(Opcode::Duplicate);
    generator.Increment(-1);
    generator.Store(loop + "Y");
    generator.Increment(1);
    generator.Store(loop + "maxY");

    generator.Emit(Opcode::Duplicate);
    generator.Increment(-1);
    generator.Emit(Opcode::Duplicate);
    generator.Store(loop + "X");
    generator.Store(loop + "minX");
    generator.Increment(1);
    generator.Store(loop + "maxX");
}

/// Past the end of a row, goes on to the next or leaves the loop; then looks up the pixel.
void Parser::FetchNeighbour(const std::string& variable)
{
    generator.Label(loop + "Next");
    generator.Load(loop + "X");
    generator.Load(loop + "maxX");
    // With maxX = 11, an X of 12 falls through: X returns to 9 and Y goes up by one. The new Y is
    // duplicated, to be both stored and compared; once it exceeds maxY the loop ends.
    generator.Jump(loop + "Begin", Opcode::JumpLessEqual);

    generator.Load(loop + "minX");
    generator.Store(loop + "X");
    generator.Load(loop + "Y");
    generator.Increment(1);
    generator.Emit(Opcode::Duplicate);
    generator.Store(loop + "Y");
    generator.Load(loop + "maxY");
    generator.Jump(loop + "End", Opcode::JumpGreater);

    generator.Label(loop + "Begin");
    generator.Load(loop + "X");
    generator.Load(loop + "Y");
    // Gives -1 for a pixel without matter, and the body runs for that pixel too.
    generator.Emit(Opcode::GetParticle);
    generator.Store(variable);
}

// Emitted at the end of the body and again for each "continue". It moves X only; the code at
// "Next" handles the end of a row.
void Parser::StepToNextNeighbour()
{
    generator.Load(loop + "X");
    generator.Increment(1);
    generator.Store(loop + "X");
    generator.Jump(loop + "Next");
}

void Parser::LoopJump()
{
    if (loop.empty())
        generator.Jump(""); // no such label exists, which the generator reports as it finishes
    else if (current.kind == Break)
        generator.Jump(loop + "End");
    else
        StepToNextNeighbour();
    // The keyword is consumed last, as its kind selects the jump above.
    Advance();
}

// For "if A elseif B else C" the code is: A or jump to 0, jump to End, label 0, B or jump to 1,
// jump to End, label 1, C, End. Without an "else", the last false label falls together with End.
void Parser::IfStatement()
{
    const std::string prefix = generator.UniqueName("if");
    int branch = 0;
    const auto falseLabel = [&] { return prefix + NumberToString(branch); };
    // The label must be placed before `branch` goes up, because falseLabel reads the counter at
    // the time of the call.
    const auto endBranch = [&] {
        generator.Jump(prefix + "End");
        generator.Label(falseLabel());
        branch++;
    };

    Branch(falseLabel());
    while (Accept(ElseIf)) {
        endBranch();
        Branch(falseLabel());
    }
    if (Accept(Else)) {
        endBranch();
        Block();
    } else {
        generator.Label(falseLabel());
    }
    generator.Label(prefix + "End");
    Expect(End);
}

void Parser::Branch(const std::string& falseLabel)
{
    Condition(falseLabel);
    Expect(Then);
    Block();
}

// Emits the opposite jump, so that a true condition falls through into the block: "a < b" becomes
// JumpGreaterEqual to the false label. For 3 < 5 that jump is not taken.
void Parser::Condition(const std::string& falseLabel)
{
    Expression();
    const TokenKind middle = current.kind;
    Advance();
    for (const auto& [comparison, jump] : Comparisons) {
        if (comparison == middle) {
            Expression();
            return generator.Jump(falseLabel, jump);
        }
    }
    Fail("conditional operator");
}

void Parser::Expression()
{
    // Every recursion in the grammar passes through here or through Block, so counting in these
    // two places bounds the whole descent.
    Descend();
    Term();
    while (current.kind == Plus || current.kind == Minus) {
        const Opcode operation = current.kind == Plus ? Opcode::Add : Opcode::Subtract;
        Advance();
        Term();
        // Emitted after the right operand, inside the loop, which groups from the left: 10 - 4 - 3
        // becomes 10, 4, Subtract, 3, Subtract and gives 3.
        generator.Emit(operation);
    }
    depth--;
}

// Sits one level below Expression, so it binds tighter: 2 + 3 * 4 multiplies first and gives 14.
void Parser::Term()
{
    Unary();
    while (current.kind == Multiply || current.kind == Divide) {
        const Opcode operation = current.kind == Multiply ? Opcode::Multiply : Opcode::Divide;
        Advance();
        Unary();
        generator.Emit(operation);
    }
}

void Parser::Unary()
{
    // The sign of a literal becomes part of the constant; anything else is negated at run time.
    // Only one sign is accepted, so "--a" fails in Primary.
    const bool negative = Accept(Minus);
    if (current.kind == IntegerLiteral || current.kind == DecimalLiteral)
        return generator.Constant((negative ? "-" : "") + Advance());
    Primary();
    if (negative)
        generator.Emit(Opcode::Negate);
}

void Parser::Primary()
{
    if (Accept(LeftBracket)) {
        Expression();
        Expect(RightBracket);
    } else if (current.kind == RuntimeMacro) {
        generator.ElementConstant(Advance());
    } else if (current.kind == Identifier) {
        // Whether the name is a call or a variable shows only in the next token, so nothing is
        // loaded until then.
        const std::string name = Advance();
        if (Accept(LeftBracket))
            return CallArguments();
        generator.Load(name);
        if (Accept(Dot))
            generator.LoadProperty(Expect(Identifier));
    } else if (!AcceptBuiltIn()) {
        Fail("expression");
    }
}

/// The machine cannot call a function. A call evaluates its arguments, and its value is that of the first.
void Parser::CallArguments()
{
    // At least one argument is needed. For f(1, 2) the 2 is evaluated and discarded, which leaves
    // the 1.
    Expression();
    while (Accept(Comma)) {
        Expression();
        generator.Emit(Opcode::Discard);
    }
    Expect(RightBracket);
}

// Consumes nothing when it returns false, so callers can use it as a test. Arguments are pushed
// from left to right, the last ending on top as the machine expects.
bool Parser::AcceptBuiltIn()
{
    for (const BuiltIn& builtIn : BuiltIns) {
        if (!Accept(builtIn.keyword))
            continue;
        for (int argument = 0; argument < builtIn.arguments; argument++) {
            Expect(argument == 0 ? LeftBracket : Comma);
            Expression();
        }
        Expect(RightBracket);
        generator.Emit(builtIn.opcode);
        return true;
    }
    return false;
}

std::string Parser::Advance()
{
    return std::exchange(current, scanner.NextToken()).text;
}

bool Parser::Accept(TokenKind kind)
{
    if (current.kind != kind)
        return false;
    Advance();
    return true;
}

bool Parser::AcceptTypeName()
{
    return Accept(Integer) || Accept(Decimal) || Accept(Particle);
}

std::string Parser::Expect(TokenKind kind)
{
    if (current.kind != kind)
        Fail(NameOf(kind));
    return Advance();
}

void Parser::Fail(std::string_view expected) const
{
    throw ParserExpectException(expected, current.text);
}

void Parser::Descend()
{
    // 200 levels pass, and the 201st fails.
    if (++depth > MaxDepth)
        Fail("shallower nesting");
}

} // namespace zel::compiler

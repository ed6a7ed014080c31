#pragma once

#include "script/zel/Generator.h"
#include "script/zel/Scanner.h"

namespace zel::compiler {

/// Compiles one particle program, by recursive descent:
///
///     program     = function { function }
///     function    = "function" name "(" [ type name { "," type name } ] ")" block "end"
///     type        = "integer" | "decimal" | "particle"
///     block       = [ type name { "," name } ] { statement }
///     statement   = name [ [ "." name ] "=" expression ] | built-in | "break" | "continue"
///                 | "neighbour" name "of" expression "do" block "end"
///                 | "if" condition "then" block { "elseif" condition "then" block } [ "else" block ] "end"
///     condition   = expression ( "<" | "<=" | ">" | ">=" | "==" | "!=" ) expression
///     expression  = term { ( "+" | "-" ) term }
///     term        = unary { ( "*" | "/" ) unary }
///     unary       = [ "-" ] ( number | "(" expression ")" | "[" element "]" | built-in | reference )
///     reference   = name [ "." name | arguments ]
///     built-in    = ( "kill" | "create" | "transform" ) arguments
///     arguments   = "(" expression { "," expression } ")"
///
/// Every value is a 32-bit integer, whatever type it is declared with.
class Parser {
public:
    /// Both are borrowed.
    Parser(std::string_view source, std::ostream& trace)
        : scanner(source), generator(trace), current(scanner.NextToken())
    {}

    /// Gives the program's image, or throws ProgramException. What follows the last function is ignored. Call once.
    Bytes Compile();

private:
    void FunctionDefinition();
    void Parameters();
    void Block();
    void Statement();
    void Assignment(const std::string& variable);

    void NeighbourLoop();
    void StartNeighbourScan();
    void FetchNeighbour(const std::string& variable);
    void StepToNextNeighbour();
    void LoopJump();

    void IfStatement();
    void Branch(const std::string& falseLabel);
    void Condition(const std::string& falseLabel);

    void Expression();
    void Term();
    void Unary();
    void Primary();
    void CallArguments();
    bool AcceptBuiltIn();

    /// Moves on to the next token, and gives the text of the one that was current.
    std::string Advance();
    bool Accept(TokenKind kind);
    bool AcceptTypeName();
    std::string Expect(TokenKind kind);
    [[noreturn]] void Fail(std::string_view expected) const;
    /// Counts one more level of nesting, which the caller takes off `depth` again.
    void Descend();

    Scanner scanner;
    Generator generator;
    Token current;
    /// The prefix of the innermost loop's labels and hidden variables; empty outside every loop.
    std::string loop;
    int depth = 0;
};

} // namespace zel::compiler

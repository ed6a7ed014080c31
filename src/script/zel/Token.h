#pragma once

#include <string>
#include <string_view>

namespace zel::compiler {

enum class TokenKind {
    Assign,
    Function,
    LeftBracket,
    RightBracket,
    Divide,
    Multiply,
    Plus,
    Minus,
    Modulo,
    IntegerLiteral,
    DecimalLiteral,
    ParticleLiteral,
    Integer,
    Decimal,
    Particle,
    Is,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    NotEqual,
    Equal,
    Neighbour,
    Do,
    Of,
    Break,
    Continue,
    If,
    Else,
    ElseIf,
    Then,
    End,
    Kill,
    Create,
    Transform,
    Get,
    RuntimeMacro, ///< an element's identifier in square brackets
    Identifier,
    Comma,
    Dot,
    Invalid, ///< also the end of the input, which has no text
};

struct Token {
    TokenKind kind = TokenKind::Invalid;
    std::string text;
};

/// For keywords and operators, their spelling; for the other kinds a word in capitals.
std::string_view NameOf(TokenKind kind);

/// The kind of that name, or `otherwise`.
TokenKind KindNamed(std::string_view name, TokenKind otherwise);

} // namespace zel::compiler

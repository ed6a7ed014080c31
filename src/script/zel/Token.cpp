/*
 * Maps token kinds to names and back through one table, indexed by the value of the kind. Its
 * order must therefore follow TokenKind; the assertion checks only the length.
 */
#include "script/zel/Token.h"

#include <algorithm>

namespace zel::compiler {

namespace {

// clang-format off
constexpr std::string_view KindNames[] = {
    "=", "function", "(", ")", "/", "*", "+", "-", "%",
    "INTEGER", "DECIMAL", "PARTICLE", "integer", "decimal", "particle",
    "is", "<", "<=", ">", ">=", "!=", "==",
    "neighbour", "do", "of", "break", "continue", "if", "else", "elseif", "then", "end",
    "kill", "create", "transform", "get",
    "RUNTIMEMACRO", "IDENTIFIER", ",", ".", "INVALID SYMBOL",
};
// clang-format on
static_assert(std::size(KindNames) == std::size_t(TokenKind::Invalid) + 1);

} // namespace

std::string_view NameOf(TokenKind kind)
{
    return KindNames[int(kind)];
}

TokenKind KindNamed(std::string_view name, TokenKind otherwise)
{
    // The names in capitals never match a scanned word, since words arrive in lower case.
    const auto found = std::ranges::find(KindNames, name);
    return found == std::end(KindNames) ? otherwise : TokenKind(found - KindNames);
}

} // namespace zel::compiler

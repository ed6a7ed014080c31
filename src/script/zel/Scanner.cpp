/*
 * Cuts tokens off the front of `rest`, a view that only shrinks. Blanks and comments go first,
 * then the first character selects the kind of token. Take does all the cutting and limits every
 * count to what is left, so the searches may pass on "not found" unchecked.
 */
#include "script/zel/Scanner.h"

#include "common/Text.h"

#include <algorithm>

namespace zel::compiler {

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || IsDigit(c);
}

} // namespace

Token Scanner::NextToken()
{
    SkipSpaceAndComments();
    // Tested after the skipping, because front() needs at least one character.
    if (rest.empty())
        return {};
    if (IsLetter(rest.front()))
        return ScanWord();
    if (IsDigit(rest.front()))
        return ScanNumber();
    return rest.front() == '[' ? ScanMacro() : ScanOperator();
}

void Scanner::SkipSpaceAndComments()
{
    for (;;) {
        Take(rest.find_first_not_of(" \t\r\n"));
        if (!rest.starts_with("//"))
            return;
        // The line break stays, for the next round to skip as space.
        Take(rest.find_first_of("\r\n"));
    }
}

Token Scanner::ScanWord()
{
    // Lowered before the lookup, so keywords match in any case: "End" and "END" both close a
    // block.
    const std::string word = ToLower(TakeWhile(IsLetterOrDigit));
    return {KindNamed(word, TokenKind::Identifier), word};
}

// Digits after the point may be missing: "3." is a decimal. A minus sign is left to the parser.
Token Scanner::ScanNumber()
{
    std::string number = TakeWhile(IsDigit);
    if (!rest.starts_with('.'))
        return {TokenKind::IntegerLiteral, number};
    number += Take(1);
    number += TakeWhile(IsDigit);
    return {TokenKind::DecimalLiteral, number};
}

/// Whatever character ends the identifier serves as the closing bracket.
Token Scanner::ScanMacro()
{
    Take(1);
    const std::string identifier = TakeWhile([](char c) { return IsLetterOrDigit(c) || c == '_' || c == '-'; });
    Take(1);
    return {TokenKind::RuntimeMacro, ToUpper(identifier)};
}

Token Scanner::ScanOperator()
{
    // Two characters are tried first, or "<=" would come out as "<" and "=". An unknown character
    // is still taken, so the scan always moves on.
    const bool isPair = KindNamed(rest.substr(0, 2), TokenKind::Invalid) != TokenKind::Invalid;
    const std::string symbol = Take(isPair ? 2 : 1);
    return {KindNamed(symbol, TokenKind::Invalid), symbol};
}

std::string Scanner::Take(std::size_t count)
{
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return std::string(taken);
}

std::string Scanner::TakeWhile(bool (*belongs)(char))
{
    return Take(std::ranges::find_if_not(rest, belongs) - rest.begin());
}

} // namespace zel::compiler

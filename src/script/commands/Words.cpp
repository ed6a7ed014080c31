/*
 * Cuts a line at its blanks and turns words into numbers, points or strings. ReadLiteral settles
 * the kind from the first character that is foreign to a decimal number, then hands the word to
 * the readers above it, which do no checking of their own.
 */
#include "script/commands/Words.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";

/// False for the empty text.
bool ConsistsOf(std::string_view text, std::string_view alphabet)
{
    return !text.empty() && text.find_first_not_of(alphabet) == text.npos;
}

/// The number that the leading digits make, modulo 2^32.
unsigned ReadDigits(std::string_view text, unsigned base)
{
    unsigned value = 0;
    // Setting bit 0x20 folds upper case into lower, so 'F' gives 'f' - 'a' + 10 = 15. Unsigned
    // arithmetic lets long numbers wrap without undefined behaviour.
    for (const char digit : text.substr(0, text.find_first_not_of(base == 16 ? HexDigits : Digits)))
        value = value * base + (digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
    return value;
}

int ReadNumber(std::string_view word)
{
    for (const std::string_view hexPrefix : {"#", "0x"})
        if (word.starts_with(hexPrefix))
            return int(ReadDigits(word.substr(hexPrefix.size()), 16));
    // The digits stop at a point, so "1.5" gives 1.
    return int(word.starts_with('-') ? -ReadDigits(word.substr(1), 10) : ReadDigits(word, 10));
}

/// Saturates, so that a far-off place cannot wrap round into the field.
int ReadCoordinate(std::string_view text)
{
    return int(std::clamp<long long>(std::strtoll(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

} // namespace

std::deque<std::string_view> SplitWords(std::string_view line)
{
    std::deque<std::string_view> words;
    for (std::size_t blank; (blank = line.find(' ')) != line.npos; line.remove_prefix(blank + 1))
        words.push_back(line.substr(0, blank));
    words.push_back(line);
    return words;
}

CommandValue ReadLiteral(std::string_view word)
{
    // The first character that cannot belong to a decimal number decides.
    const std::size_t mark = word.find_first_not_of("0123456789.", word.starts_with('-') ? 1 : 0);
    // The empty word ends up here and reads as 0, so a doubled blank supplies an operand of 0.
    if (mark == word.npos)
        return ReadNumber(word);

    const std::string_view rest = word.substr(mark + 1);
    // "10,20" has its mark at 2 and becomes a point; "10,-5" stays a string, because the part
    // after the comma must be all digits.
    if (word[mark] == ',' && ConsistsOf(rest, Digits))
        return ui::Point(ReadCoordinate(word.substr(0, mark)), ReadCoordinate(rest));
    if ((word[mark] == 'x' || word[mark] == '#') && ConsistsOf(rest, HexDigits))
        return ReadNumber(word);
    return std::string(word);
}

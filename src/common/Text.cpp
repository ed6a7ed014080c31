#include "common/Text.h"

#include <cstdarg>
#include <cstdio>
#include <regex.h>
#include <sstream>

namespace {

constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

std::string FormatRelativeDate(std::time_t when, std::time_t now)
{
    std::tm then{}, today{};
    if (!localtime_r(&when, &then) || !localtime_r(&now, &today))
        return {};

    const char* format = "%d %B";
    if (then.tm_year != today.tm_year)
        format = "%b %Y";
    else if (then.tm_yday == today.tm_yday)
        format = "%H:%M:%S";

    char text[128];
    return {text, std::strftime(text, sizeof text, format, &then)};
}

std::string CleanString(std::string text, int maxWidth, int maxLength)
{
    constexpr int CharacterWidth = 10;
    if (maxLength >= 0 && std::size_t(maxLength) < text.size())
        text.resize(maxLength);
    if (maxWidth >= 0 && std::size_t(maxWidth) < text.size() * CharacterWidth)
        text.resize(maxWidth / CharacterWidth);
    for (char& c : text)
        if (c < ' ' || c > '~')
            c = '?';
    return text;
}

std::string CleanString(std::string text, int maxLength)
{
    return CleanString(std::move(text), -1, maxLength);
}

std::string URLEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text.substr(0, text.find('\0'))) {
        if (IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9'))
            encoded += c;
        else
            encoded += Format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string NumberToString(int value)
{
    return std::to_string(value);
}

int StringToInt(const std::string& text)
{
    int value = 0;
    return std::istringstream(text) >> value ? value : 0;
}

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(length > 0 ? length : 0, '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string ToLower(std::string text)
{
    for (char& c : text)
        if (IsUpper(c))
            c += 'a' - 'A';
    return text;
}

std::string ToUpper(std::string text)
{
    for (char& c : text)
        if (IsLower(c))
            c -= 'a' - 'A';
    return text;
}

int RegexMatch(const char* text, const char* pattern)
{
    regex_t compiled;
    if (regcomp(&compiled, pattern, 0) != 0)
        return 1;
    const int result = regexec(&compiled, text, 0, nullptr, 0);
    regfree(&compiled);
    return result;
}

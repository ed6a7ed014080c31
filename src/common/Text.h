#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// The time for today, day and month for this year, otherwise month and year; in local time.
std::string FormatRelativeDate(std::time_t when, std::time_t now = std::time(nullptr));

/// Cuts the text to `maxLength` bytes and to `maxWidth` pixels (at 10 a character), and replaces what is not
/// printable ASCII with '?'. A negative limit is no limit.
std::string CleanString(std::string text, int maxWidth, int maxLength);
std::string CleanString(std::string text, int maxLength);

/// Percent-encodes all but ASCII letters and digits, up to the first zero byte.
std::string URLEncode(std::string_view text);

std::string NumberToString(int value);

/// The decimal number that the text begins with, after any white space; 0 when there is none or it does not fit.
int StringToInt(const std::string& text);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// Changes the case of ASCII letters only.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

/// 0 when the text matches the POSIX basic regular expression; non-zero when not, or when the pattern is bad.
int RegexMatch(const char* text, const char* pattern);

/*
 * Checks date formatting, text cleaning, URL encoding, pattern matching and number reading with
 * small fixed inputs.
 */
#include "common/Text.h"

#include <gtest/gtest.h>

TEST(Text, DatesAreRelativeToToday)
{
    const auto local = [](int year, int month, int day, int hour) {
        std::tm time{.tm_sec = 7,
                     .tm_min = 6,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900,
                     .tm_isdst = -1};
        return std::mktime(&time);
    };
    // The same day shows the time, the same year the day and month, and an earlier year the month
    // and year.
    const std::time_t now = local(2020, 6, 15, 18);
    EXPECT_EQ(FormatRelativeDate(local(2020, 6, 15, 5), now), "05:06:07");
    EXPECT_EQ(FormatRelativeDate(local(2020, 3, 5, 5), now), "05 March");
    EXPECT_EQ(FormatRelativeDate(local(2019, 6, 15, 5), now), "Jun 2019");
}

TEST(Text, CleaningCutsAndReplaces)
{
    // Only the first four characters are kept, and the control character among them becomes a
    // question mark.
    EXPECT_EQ(CleanString("abc\1de", 4), "abc?");
    EXPECT_EQ(CleanString("abcdefgh", 35, -1), "abc");
    EXPECT_EQ(CleanString("~\x7F\xE9 ", -1), "~?? ");
}

TEST(Text, UrlEncodingKeepsOnlyLettersAndDigits)
{
    EXPECT_EQ(URLEncode("a B-9\xC3\xA9"), "a%20B%2D9%C3%A9");
    EXPECT_EQ(URLEncode(std::string("a\0b", 3)), "a");
}

TEST(Text, PatternsAreBasicExpressions)
{
    // In basic expressions braces and a bar outside brackets are literal, so the text needs its
    // own bar to match.
    EXPECT_EQ(RegexMatch("{c:123|Title}", "^{[c|t]:[0-9]*|.*}$"), 0);
    EXPECT_NE(RegexMatch("{c:123}", "^{[c|t]:[0-9]*|.*}$"), 0);
    EXPECT_EQ(RegexMatch("[", "["), 1);
}

TEST(Text, ANumberIsReadFromTheStartOrIsZero)
{
    EXPECT_EQ(StringToInt(" -12px"), -12);
    // The last number is one above INT_MAX.
    for (const char* text : {"", "px12", "2147483648"})
        EXPECT_EQ(StringToInt(text), 0) << text;
}

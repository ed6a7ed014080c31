#pragma once

#include "script/commands/CommandValue.h"

#include <deque>
#include <string_view>

/// Every blank ends a word, so words may be empty and there is always at least one. They point into the line.
std::deque<std::string_view> SplitWords(std::string_view line);

/// The value of a word that is no keyword: a Number ("12", "-3", "1.5", "#ff", "0x1F", ""), a Point ("10,20"), or else
/// a String. Fractions are dropped, and a number keeps its low 32 bits.
CommandValue ReadLiteral(std::string_view word);

#pragma once

#include <string>

/// A hidden desktop entry that hands `mimeType` to `program` with `arguments`. The program's path is quoted and
/// escaped as far as it needs to be; the arguments are written as they are.
std::string FormatDesktopEntry(const std::string& mimeType, const std::string& program, const std::string& arguments);

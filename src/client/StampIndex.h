#pragma once

#include <string>
#include <string_view>
#include <vector>

// The file that keeps the stamps in order: ten bytes for each id, then a zero byte.

constexpr std::size_t StampIDLength = 10;

/// A record that is padded with zero bytes or cut short gives a shorter id.
std::vector<std::string> ParseStampIndex(std::string_view content);

/// Ids are padded or cut to the length of a record.
std::string FormatStampIndex(const std::vector<std::string>& ids);

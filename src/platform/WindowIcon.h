#pragma once

#include <array>
#include <cstdint>

constexpr int WindowIconSide = 16;

/// A miniature of the program's window: red, green, blue and alpha bytes, row after row.
std::array<std::uint8_t, WindowIconSide * WindowIconSide * 4> MakeWindowIcon();

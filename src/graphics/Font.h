#pragma once

#include <cstdint>

/// One picture of the built-in font, FontHeight rows high.
class Glyph {
public:
    static constexpr int FullIntensity = 3;

    explicit Glyph(unsigned char code);

    int Width() const { return data[0]; }

    /// 0 to FullIntensity.
    int Intensity(int column, int row) const
    {
        const unsigned index = unsigned(row * Width() + column);
        return data[1 + index / 4] >> (index % 4 * 2) & 3;
    }

private:
    /// The width, then the pixels row after row, four to a byte from the low bits up.
    const std::uint8_t* data;
};

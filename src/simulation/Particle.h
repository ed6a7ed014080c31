#pragma once

#include "common/Dimensions.h"
#include "common/Maths.h"
#include "simulation/Property.h"

#include <emmintrin.h>
#include <span>

/// The number of particle slots: one for every pixel.
constexpr int NPART = XRES * YRES;

constexpr bool IsSlot(int index)
{
    return unsigned(index) < unsigned(NPART);
}

// In kelvin.
constexpr float MIN_TEMP = 0;
constexpr float MAX_TEMP = 9999;
constexpr float R_TEMP = 295.15f; ///< room temperature

constexpr float ClampTemperature(float kelvin)
{
    return ClampFloat(kelvin, MIN_TEMP, MAX_TEMP);
}

// Particle::flags
constexpr unsigned FLAG_STAGNANT = 0x1;        ///< found no move on its last step
constexpr unsigned FLAG_SKIPMOVE = 0x2;        ///< a photon that sits out its next movement
constexpr unsigned FLAG_LEVEL_MARK = 0x4;      ///< flipped on every liquid that the levelling flood visits
constexpr unsigned FLAG_MOVABLE = 0x8;         ///< sponge that keeps its velocity
constexpr unsigned FLAG_PIPE_PUSHED = 0x10000; ///< a pipe whose content has already moved this frame

struct PixelPoint {
    int x, y;

    bool operator==(const PixelPoint&) const = default;
};

/// The pixel that a position, in the first two lanes, lies in. A coordinate that is NaN or beyond the range of int
/// gives INT_MIN, and so lies outside the field. That is the processor's own conversion; a cast would be undefined
/// there.
inline PixelPoint PixelOf(__m128 position)
{
    const long long both = _mm_cvtsi128_si64(_mm_cvttps_epi32(position + _mm_setr_ps(0.5f, 0.5f, 0, 0)));
    return {int(both), int(both >> 32)};
}

inline PixelPoint PixelOf(float x, float y)
{
    return PixelOf(_mm_setr_ps(x, y, 0, 0));
}

/// The same for one coordinate.
inline int ToPixel(float coordinate)
{
    return _mm_cvttss_si32(_mm_set1_ps(coordinate + 0.5f));
}

/// What `life`, `ctype`, `tmp` and `tmp2` mean is up to the element. Saves, scripts and the property tool set any
/// field to anything, so none may be used as an index unchecked: not even `type` or the position.
struct Particle {
    int type; ///< 0 for a free slot, whose `life` then names the next free slot
    int life;
    int ctype;
    float x, y;               ///< in pixels
    float vx, vy;             ///< in pixels per frame
    float temp;               ///< in kelvin
    float pressureHistory[2]; ///< the previous and the current air pressure, for what shatters
    unsigned flags;
    int tmp;
    int tmp2;
    unsigned dcolour; ///< decoration, 0xAARRGGBB

    PixelPoint Rounded() const { return PixelOf(_mm_castsi128_ps(_mm_loadu_si64(&x))); }
    int PixelX() const { return ToPixel(x); }
    int PixelY() const { return ToPixel(y); }

    /// Every entry is four bytes wide.
    static std::span<const PropertyDescriptor> GetPropertyList();
};
static_assert(sizeof(Particle) == 56, "compiled particle programs address the fields by offset");

#include "graphics/BlendRun.h"

#include <emmintrin.h>

namespace {

/// Two pixels, a 16-bit lane for each channel. The sum of the two products is at most 255 * 255, so that 16 bits hold
/// it exactly and each channel comes out as Blended's does.
__m128i BlendTwo(__m128i under, __m128i over, __m128i weight)
{
    const __m128i opaque = _mm_set1_epi16(255);
    const __m128i mixed = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(over, weight), _mm_mullo_epi16(under, _mm_sub_epi16(opaque, weight))), 8);
    const __m128i exact = _mm_cmpeq_epi16(weight, opaque);
    return _mm_or_si128(_mm_and_si128(exact, over), _mm_andnot_si128(exact, mixed));
}

} // namespace

void BlendRun(Pixel* pixels, int count, Pixel over, int alpha)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(over & 0xFFFFFF)), zero);
    const __m128i weight = _mm_set1_epi16(short(alpha));
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        auto* const four = reinterpret_cast<__m128i*>(pixels + n);
        const __m128i under = _mm_loadu_si128(four);
        const __m128i blended = _mm_packus_epi16(BlendTwo(_mm_unpacklo_epi8(under, zero), colour, weight),
                                                 BlendTwo(_mm_unpackhi_epi8(under, zero), colour, weight));
        // The top byte is no channel, and comes out as 0.
        _mm_storeu_si128(four, _mm_and_si128(blended, _mm_set1_epi32(0xFFFFFF)));
    }
    for (; n < count; n++)
        pixels[n] = Blended(pixels[n], over, alpha);
}

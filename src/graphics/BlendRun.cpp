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

/// Blends runs four pixels at a time; weights(n) gives the alphas of pixels n to n + 3, one in each 32-bit lane with
/// its byte repeated, and alphaOf(n) that of a single pixel.
template <typename Weights, typename AlphaOf>
void BlendFours(Pixel* pixels, int count, Pixel over, Weights weights, AlphaOf alphaOf)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(over & 0xFFFFFF)), zero);
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        auto* const four = reinterpret_cast<__m128i*>(pixels + n);
        const __m128i under = _mm_loadu_si128(four), weight = weights(n);
        const __m128i blended =
            _mm_packus_epi16(BlendTwo(_mm_unpacklo_epi8(under, zero), colour, _mm_unpacklo_epi8(weight, zero)),
                             BlendTwo(_mm_unpackhi_epi8(under, zero), colour, _mm_unpackhi_epi8(weight, zero)));
        // The top byte is no channel, and comes out as 0.
        _mm_storeu_si128(four, _mm_and_si128(blended, _mm_set1_epi32(0xFFFFFF)));
    }
    for (; n < count; n++)
        pixels[n] = Blended(pixels[n], over, alphaOf(n));
}

/// An alpha in each byte of a 32-bit lane.
int Repeated(int alpha)
{
    return int(unsigned(alpha) * 0x01010101u);
}

} // namespace

void BlendRun(Pixel* pixels, int count, Pixel over, int alpha)
{
    const __m128i weight = _mm_set1_epi32(Repeated(alpha));
    BlendFours(
        pixels, count, over, [=](int) { return weight; }, [=](int) { return alpha; });
}

void BlendRun(Pixel* pixels, int count, Pixel over, const std::uint8_t* alphas)
{
    BlendFours(
        pixels, count, over,
        [=](int n) {
            return _mm_setr_epi32(Repeated(alphas[n]), Repeated(alphas[n + 1]), Repeated(alphas[n + 2]),
                                  Repeated(alphas[n + 3]));
        },
        [=](int n) { return alphas[n]; });
}

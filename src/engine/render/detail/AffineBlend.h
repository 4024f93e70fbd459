#pragma once
// A blend of 32-bit pixels whose every channel comes out as (m * before + q) >> 8 for constants m
// and q of the channel, as SDL's blits blend: found from a table of every value before and after,
// it blends several pixels at once with the same results as the table. Internal to the engine.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

class AffineBlend {
public:
    // The constants that give after[256 * ch + v] from v for each channel (a, r, g, b); false when
    // some channel is not of that form.
    bool Find(const std::uint8_t* after);

    // n pixels of row blended in place.
    void Row(std::uint32_t* row, int n) const;
    std::uint32_t Pixel(std::uint32_t p) const {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero);
        const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(m_m));
        const __m128i q = _mm_load_si128(reinterpret_cast<const __m128i*>(m_q));
        const __m128i out = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, m), q), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
#else
        std::uint32_t out = 0;
        for (int b = 0; b < 4; ++b) {
            const std::uint32_t v = (p >> (8 * b)) & 0xff;
            out |= ((m_m[b] * v + m_q[b]) >> 8 & 0xff) << (8 * b);
        }
        return out;
#endif
    }

    // Two pixels in place, the first blended by a and the second by b.
    static void Two(const AffineBlend& a, const AffineBlend& b, std::uint32_t* two) {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(two)), zero);
        const __m128i m = _mm_unpacklo_epi64(_mm_load_si128(reinterpret_cast<const __m128i*>(a.m_m)),
                                             _mm_load_si128(reinterpret_cast<const __m128i*>(b.m_m)));
        const __m128i q = _mm_unpacklo_epi64(_mm_load_si128(reinterpret_cast<const __m128i*>(a.m_q)),
                                             _mm_load_si128(reinterpret_cast<const __m128i*>(b.m_q)));
        const __m128i out = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, m), q), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(two), _mm_packus_epi16(out, zero));
#else
        two[0] = a.Pixel(two[0]);
        two[1] = b.Pixel(two[1]);
#endif
    }

private:
    // By byte of two pixels in memory order (b, g, r, a, b, g, r, a).
    alignas(16) std::uint16_t m_m[8]{};
    alignas(16) std::uint16_t m_q[8]{};
};

}  // namespace engine::detail

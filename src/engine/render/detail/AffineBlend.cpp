#include "engine/render/detail/AffineBlend.h"

#include <algorithm>

namespace engine::detail {

bool AffineBlend::Find(const std::uint8_t* after) {
    for (int ch = 0; ch < 4; ++ch) {
        const std::uint8_t* f = after + 256 * ch;
        // f(255) - f(0) is within one of 255 m / 256: m is one of a few values around it.
        const int rise = f[255] - f[0];
        const int guess = (rise * 256 + 127) / 255;
        bool found = false;
        for (int m = std::max(0, guess - 2); m <= std::min(256, guess + 2) && !found; ++m) {
            // q within [256 f(v) - m v, 256 f(v) + 255 - m v] for every v.
            int lo = 0, hi = 65535;
            for (int v = 0; v < 256 && lo <= hi; ++v) {
                lo = std::max(lo, 256 * f[v] - m * v);
                hi = std::min(hi, 256 * f[v] + 255 - m * v);
            }
            if (lo > hi) continue;
            // The lowest q keeps m v + q within 16 bits: at most 256 f(v) + 255.
            const int byte = 3 - ch;  // a, r, g, b sit at bytes 3, 2, 1, 0
            m_m[byte] = m_m[byte + 4] = static_cast<std::uint16_t>(m);
            m_q[byte] = m_q[byte + 4] = static_cast<std::uint16_t>(lo);
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

void AffineBlend::Row(std::uint32_t* row, int n) const {
    int i = 0;
#if defined(__SSE2__)
    const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(m_m));
    const __m128i q = _mm_load_si128(reinterpret_cast<const __m128i*>(m_q));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i v = _mm_loadu_si128(at);
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), m), q), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), m), q), 8);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) row[i] = Pixel(row[i]);
}

}  // namespace engine::detail

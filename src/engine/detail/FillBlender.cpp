/*
 * Blends one colour into rectangles and triangles of an ARGB8888 surface without an SDL draw call
 * for each. TableFor lets SDL blend the colour once over a 256-pixel probe and caches the outcome
 * as four tables of 256 bytes, testing too whether they equal a plain multiply and add. Fill takes
 * BlendRow if they do and LookUp if not. Triangle finds the covered run of each row with integer
 * edge functions and reads the tables. A table pointer lasts until its entry is dropped from the
 * cache.
 */
#include "engine/detail/FillBlender.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kMaxTables = 64;

// keep * v / 255 (rounded down) for keep, v up to 255, without a division.
inline std::uint32_t Scaled(std::uint32_t keep, std::uint32_t v) {
    const std::uint32_t x = keep * v;
    // Adding x / 256 and 1 makes up for shifting by 8 where 255 is the divisor. With keep 127 and
    // v 200, x is 25400 and (25400 + 1 + 99) >> 8 is 99. The 1 serves exact multiples: 255 * 255
    // gives 65280 >> 8 = 255, where 65279 would give 254.
    return (x + 1 + (x >> 8)) >> 8;
}

// A row of n pixels blended by the sum: each byte b becomes keep * b / 255 + the byte of add in its place.
void BlendRowBytes(std::uint8_t* bytes, int from, int total, std::uint16_t keep, std::uint32_t add) {
    std::uint8_t addBytes[4];
    std::memcpy(addBytes, &add, 4);
    for (int i = from; i < total; ++i) {
        const std::uint32_t x = keep * bytes[i];
        // i counts from the start of the row, so i & 3 is the byte's place in its pixel. The sum
        // wraps at 256, as the byte additions of the SIMD loops do.
        bytes[i] = static_cast<std::uint8_t>(((x + 1 + (x >> 8)) >> 8) + addBytes[i & 3]);
    }
}

#if defined(__x86_64__) || defined(__i386__)
// keep * b / 255 is (keep * b * 0x8081) >> 23 for every b and keep up to 255, whole bytes at a time.
__attribute__((target("avx2"))) void BlendRowAvx2(std::uint32_t* row, int n, std::uint16_t keep, std::uint32_t add) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(row);
    const int total = 4 * n;
    const __m256i k = _mm256_set1_epi16(static_cast<short>(keep)), magic = _mm256_set1_epi16(static_cast<short>(0x8081));
    const __m256i a = _mm256_set1_epi32(static_cast<int>(add)), zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 32 <= total; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), k);
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), k);
        // Products reach 255 * 255 = 65025 and still fit an unsigned 16-bit lane. The high half of
        // the multiplication is a shift by 16, and 7 more make 23: 25400 gives 99, as in Scaled.
        lo = _mm256_srli_epi16(_mm256_mulhi_epu16(lo, magic), 7);
        hi = _mm256_srli_epi16(_mm256_mulhi_epu16(hi, magic), 7);
        // Unpacking and packing both work within each 128-bit half, so the bytes land back where
        // they came from. Each lane is at most 255 by now, so the pack saturates nothing.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + i), _mm256_add_epi8(_mm256_packus_epi16(lo, hi), a));
    }
    BlendRowBytes(bytes, i, total, keep, add);
}
#endif

void BlendRow(std::uint32_t* row, int n, std::uint16_t keep, std::uint32_t add) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        BlendRowAvx2(row, n, keep, add);
        return;
    }
#endif
    auto* bytes = reinterpret_cast<std::uint8_t*>(row);
    const int total = 4 * n;
    int i = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(static_cast<short>(keep)), magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i a = _mm_set1_epi32(static_cast<int>(add)), zero = _mm_setzero_si128();
    for (; i + 16 <= total; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), k);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), k);
        lo = _mm_srli_epi16(_mm_mulhi_epu16(lo, magic), 7);
        hi = _mm_srli_epi16(_mm_mulhi_epu16(hi, magic), 7);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), _mm_add_epi8(_mm_packus_epi16(lo, hi), a));
    }
#endif
    BlendRowBytes(bytes, i, total, keep, add);
}

std::uint64_t Key(Color c, bool blit) {
    return static_cast<std::uint64_t>(blit) << 32 | static_cast<std::uint32_t>(c.r) << 24 |
           static_cast<std::uint32_t>(c.g) << 16 | static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// A corner in half pixels: pixel corners are even and pixel middles odd, which keeps the edge
// tests in exact integers.
struct Fixed {
    int x, y;
};

// As SDL's triangle code: AB x AC.
long long Cross(const Fixed& a, const Fixed& b, int cx, int cy) {
    // Widened before multiplying: corners below 2^15 half pixels can differ by almost 2^16, and
    // the product can pass the range of int. With y pointing down, a positive result means
    // clockwise.
    return static_cast<long long>(b.x - a.x) * (cy - a.y) - static_cast<long long>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(const Fixed& a, const Fixed& b, bool clockwise) {
    // Clockwise, a top edge runs level to the right and a left edge runs up; the other winding
    // turns both round. A middle exactly on such an edge counts as inside, so two triangles
    // sharing an edge do not both blend it.
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

long long FloorDiv(long long n, long long d) {  // d > 0
    // C++ division rounds toward zero, so -7 / 4 would be -1; this gives -((7 + 3) / 4) = -2, the
    // floor that the run limits need.
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

}  // namespace

FillBlender::~FillBlender() {
    if (m_source) SDL_FreeSurface(m_source);
    // The renderer draws into m_probe, so it goes before that surface.
    if (m_probeRenderer) SDL_DestroyRenderer(m_probeRenderer);
    if (m_probe) SDL_FreeSurface(m_probe);
}

const FillBlender::Table* FillBlender::TableFor(Color color, bool blit) {
    // Looked up before the m_failed test, so tables already made still serve after a later
    // failure.
    if (const auto it = m_tables.find(Key(color, blit)); it != m_tables.end()) return &it->second;
    if (m_failed) return nullptr;
    if (!m_probeRenderer) {
        m_probe = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        m_source = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        m_probeRenderer = m_probe && m_source ? SDL_CreateSoftwareRenderer(m_probe) : nullptr;
        if (!m_probeRenderer || SDL_SetSurfaceBlendMode(m_source, SDL_BLENDMODE_BLEND) != 0) {
            m_failed = true;
            return nullptr;
        }
    }
    // Pixel i holds i in every channel; SDL blends the colour over it.
    auto* px = static_cast<std::uint32_t*>(m_probe->pixels);
    for (std::uint32_t i = 0; i < 256; ++i) px[i] = i << 24 | i << 16 | i << 8 | i;
    bool probed = false;
    if (blit) {
        // A scratch row of the colour blitted over it, as SDL blits a triangle's scratch surface.
        SDL_FillRect(m_source, nullptr, SDL_MapRGBA(m_source->format, color.r, color.g, color.b, color.a));
        SDL_SetClipRect(m_probe, nullptr);
        probed = SDL_BlitSurface(m_source, nullptr, m_probe, nullptr) == 0;
    } else {
        SDL_SetRenderDrawBlendMode(m_probeRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_probeRenderer, color.r, color.g, color.b, color.a);
        const SDL_Rect all{0, 0, 256, 1};
        // SDL may hold draw calls in a queue, so the flush is needed before the probe's pixels are
        // read.
        probed = SDL_RenderFillRect(m_probeRenderer, &all) == 0 && SDL_RenderFlush(m_probeRenderer) == 0;
    }
    if (!probed) {
        m_failed = true;
        return nullptr;
    }
    // Clearing before the insertion keeps the new entry, but ends the life of pointers handed out
    // earlier.
    if (m_tables.size() >= kMaxTables) m_tables.clear();
    Table& t = m_tables[Key(color, blit)];
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t p = px[i];
        t.after[i] = static_cast<std::uint8_t>(p >> 24);
        t.after[256 + i] = static_cast<std::uint8_t>(p >> 16);
        t.after[512 + i] = static_cast<std::uint8_t>(p >> 8);
        t.after[768 + i] = static_cast<std::uint8_t>(p);
    }
    // Most often each channel comes out as keep * before / 255 + add (whole numbers): then the fill
    // is done by that sum, many pixels at once.
    t.keep = static_cast<std::uint16_t>(255 - color.a);
    t.linear = true;
    for (int ch = 0; ch < 4 && t.linear; ++ch) {
        // A before-value of 0 leaves nothing of keep * before, so the first entry of a channel is
        // its add. One mismatch in any channel turns the sum off for the whole colour.
        const std::uint8_t add = t.after[ch * 256];
        for (std::uint32_t i = 0; i < 256 && t.linear; ++i) {
            t.linear = t.after[ch * 256 + i] == static_cast<std::uint8_t>(Scaled(t.keep, i) + add);
        }
        const std::uint32_t shift = 24 - 8 * ch;  // a, r, g, b
        t.add |= static_cast<std::uint32_t>(add) << shift;
    }
    return &t;
}

bool FillBlender::Fill(SDL_Surface* target, const SDL_Rect& rect, Color color) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target)) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > target->w || rect.y + rect.h > target->h) return false;
    const Table* table = TableFor(color);
    if (!table) return false;
    if (table->linear) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                         static_cast<std::size_t>(y) * target->pitch);
            BlendRow(row + rect.x, rect.w, table->keep, table->add);
        }
        return true;
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) LookUp(target, y, rect.x, rect.x + rect.w, *table);
    return true;
}

void FillBlender::LookUp(SDL_Surface* target, int y, int x0, int x1, const Table& table) {
    const std::uint8_t* ta = table.after.data();
    const std::uint8_t* tr = ta + 256;
    const std::uint8_t* tg = ta + 512;
    const std::uint8_t* tb = ta + 768;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 static_cast<std::size_t>(y) * target->pitch);
    // Canvases are mostly runs of one colour: the last pixel's result is kept.
    std::uint32_t lastIn = row[x0] ^ 1, lastOut = 0;
    // lastIn began one bit off the first pixel, so that pixel is sure to be looked up. It was read
    // ahead of the loop, so callers pass a run of at least one pixel.
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = row[x];
        if (p != lastIn) {
            lastIn = p;
            lastOut = static_cast<std::uint32_t>(ta[p >> 24]) << 24 | static_cast<std::uint32_t>(tr[(p >> 16) & 0xff]) << 16 |
                      static_cast<std::uint32_t>(tg[(p >> 8) & 0xff]) << 8 | tb[p & 0xff];
        }
        row[x] = lastOut;
    }
}

const FillBlender::Table* FillBlender::AlphaTables(SDL_Color color) {
    const std::uint32_t key = static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
    if (const auto it = m_alphaTables.find(key); it != m_alphaTables.end()) return it->second.data();
    if (m_alphaTables.size() >= 4) m_alphaTables.clear();
    std::vector<Table> tables(256);
    for (int a = 0; a < 256; ++a) {
        const Table* t = TableFor({color.r, color.g, color.b, static_cast<std::uint8_t>(a)}, true);
        if (!t) return nullptr;
        tables[static_cast<std::size_t>(a)] = *t;
        // Copied out and erased at once, so that the 256 alphas do not fill m_tables and force it
        // to be cleared over and over.
        m_tables.erase(Key({color.r, color.g, color.b, static_cast<std::uint8_t>(a)}, true));
    }
    return m_alphaTables.emplace(key, std::move(tables)).first->second.data();
}

bool FillBlender::Triangle(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target)) return false;
    const SDL_Color c = v[0].color;
    bool oneAlpha = true;
    for (int k = 1; k < 3; ++k) {
        if (v[k].color.r != c.r || v[k].color.g != c.g || v[k].color.b != c.b) return false;
        oneAlpha = oneAlpha && v[k].color.a == c.a;
    }
    // The corners as SDL queues them: made whole (toward zero), in half pixels.
    constexpr float kFar = 1 << 14;
    Fixed d[3];
    for (int k = 0; k < 3; ++k) {
        const float x = v[k].position.x, y = v[k].position.y;
        // Written with ! so that NaN fails too. The limit also keeps the casts and the edge
        // products in range.
        if (!(std::fabs(x) < kFar) || !(std::fabs(y) < kFar)) return false;
        d[k] = {static_cast<int>(x) * 2, static_cast<int>(y) * 2};
    }
    long long area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // flat: SDL draws nothing
    // One alpha: one table. Else each pixel's alpha as SDL interpolates it (its red, green and
    // blue come out as the corners' since the weights sum to the area), and that alpha's table.
    const Table* table = oneAlpha ? TableFor({c.r, c.g, c.b, c.a}, true) : AlphaTables(c);
    if (!table) return false;
    // The bounding box (in whole pixels, as SDL shifts it back), within the canvas and the clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // The far side is left out: corners from x 2 to 6 give columns 2 to 5.
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect canvas{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&box, &canvas, &box) || !SDL_IntersectRect(&box, &clip, &box)) return true;
    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area *= sign;
    // Steps of the three edge functions along x and y, and their values at the first pixel's middle.
    const long long step[3] = {sign * 2LL * (d[1].y - d[2].y), sign * 2LL * (d[2].y - d[0].y), sign * 2LL * (d[0].y - d[1].y)};
    const long long down[3] = {sign * 2LL * (d[2].x - d[1].x), sign * 2LL * (d[0].x - d[2].x), sign * 2LL * (d[1].x - d[0].x)};
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;
    long long row[3] = {sign * Cross(d[1], d[2], px, py), sign * Cross(d[2], d[0], px, py), sign * Cross(d[0], d[1], px, py)};
    // The values are whole, so -1 turns "at least 0" into "above 0" and drops middles exactly on
    // an edge that is not top or left.
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    for (int y = 0; y < box.h; ++y) {
        // The run of x where every edge function (plus its bias) is at least 0.
        long long lo = 0, hi = box.w - 1;
        // Corners (0,0), (4,0), (0,4) give row {48, 8, 8}, step {-16, 16, 0} and bias {-1, 0, 0}
        // at y 0. The first edge allows x up to floor(47 / 16) = 2, the second x from 0, the third
        // sets no limit: pixels 0 to 2 are drawn, and x 3, exactly on the slanted edge, is not.
        for (int e = 0; e < 3 && lo <= hi; ++e) {
            const long long a = row[e] + bias[e], s = step[e];
            if (s == 0) {
                if (a < 0) hi = -1;
            } else if (s > 0) {
                lo = std::max(lo, -FloorDiv(a, s));  // a + x s >= 0: x >= ceil(-a / s)
            } else {
                hi = std::min(hi, FloorDiv(a, -s));  // x <= floor(a / -s)
            }
        }
        if (lo <= hi && oneAlpha) {
            LookUp(target, box.y + y, box.x + static_cast<int>(lo), box.x + static_cast<int>(hi) + 1, *table);
        } else if (lo <= hi) {
            auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                          static_cast<std::size_t>(box.y + y) * target->pitch) + box.x;
            // The alpha is a weighted mean, so n moves by a fixed da per pixel. In the triangle
            // above with alphas 255, 0, 0 the first row starts at 48 * 255 = 12240, over 64 is
            // 191, and da of -4080 makes the next 127. The bias plays no part in the weights.
            const long long da = step[0] * v[0].color.a + step[1] * v[1].color.a + step[2] * v[2].color.a;
            long long n = (row[0] + lo * step[0]) * v[0].color.a + (row[1] + lo * step[1]) * v[1].color.a +
                          (row[2] + lo * step[2]) * v[2].color.a;
            for (long long x = lo; x <= hi; ++x, n += da) {
                const Table& t = table[static_cast<std::size_t>(std::clamp(n / area, 0LL, 255LL))];
                const std::uint32_t p = line[x];
                line[x] = static_cast<std::uint32_t>(t.after[p >> 24]) << 24 |
                        static_cast<std::uint32_t>(t.after[256 + ((p >> 16) & 0xff)]) << 16 |
                        static_cast<std::uint32_t>(t.after[512 + ((p >> 8) & 0xff)]) << 8 | t.after[768 + (p & 0xff)];
            }
        }
        // Done for rows without a run too, as the next row's values build on these.
        for (int e = 0; e < 3; ++e) row[e] += down[e];
    }
    return true;
}

}  // namespace engine::detail

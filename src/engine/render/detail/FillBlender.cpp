#include "engine/render/detail/FillBlender.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kMaxTables = 64;

// keep * v / 255 (rounded down) for keep, v up to 255, without a division.
inline std::uint32_t Scaled(std::uint32_t keep, std::uint32_t v) {
    const std::uint32_t x = keep * v;
    return (x + 1 + (x >> 8)) >> 8;
}

// A row of n pixels blended by the sum: each byte b becomes keep * b / 255 + the byte of add in its place.
void BlendRowBytes(std::uint8_t* bytes, int from, int total, std::uint16_t keep, std::uint32_t add) {
    std::uint8_t addBytes[4];
    std::memcpy(addBytes, &add, 4);
    for (int i = from; i < total; ++i) bytes[i] = static_cast<std::uint8_t>(Scaled(keep, bytes[i]) + addBytes[i & 3]);
}

// One pixel blended by the sum, as BlendRowBytes blends each.
std::uint32_t Summed(std::uint32_t p, std::uint16_t keep, std::uint32_t add) {
    BlendRowBytes(reinterpret_cast<std::uint8_t*>(&p), 0, 4, keep, add);
    return p;
}

// The sum's add of color at alpha a, by byte in memory order: each channel's c a / 255 rounded
// (alpha blended as of white).
std::uint32_t AddOf(Color color, std::uint32_t a) {
    const std::uint32_t c[4] = {color.b, color.g, color.r, 255};
    std::uint32_t add = 0;
    for (int b = 0; b < 4; ++b) add |= ((c[b] * a + 127) / 255) << (8 * b);
    return add;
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
        lo = _mm256_srli_epi16(_mm256_mulhi_epu16(lo, magic), 7);
        hi = _mm256_srli_epi16(_mm256_mulhi_epu16(hi, magic), 7);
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

struct Fixed {
    int x, y;
};

// As SDL's triangle code: AB x AC.
long long Cross(const Fixed& a, const Fixed& b, int cx, int cy) {
    return static_cast<long long>(b.x - a.x) * (cy - a.y) - static_cast<long long>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(const Fixed& a, const Fixed& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// The rows of box (from its top, first to last) outside of which the triangle d (in half pixels)
// has no pixel centre within box's columns: the triangle cut to the strip of those columns, with a
// row and a column of margin. False when it has none.
bool RowsWithin(const Fixed* d, const SDL_Rect& box, int& first, int& last) {
    const double left = 2.0 * box.x - 1, right = 2.0 * (box.x + box.w) + 1;
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    const auto take = [&](double y) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    for (int k = 0; k < 3; ++k) {
        if (d[k].x >= left && d[k].x <= right) take(d[k].y);
        const Fixed& a = d[k];
        const Fixed& b = d[(k + 1) % 3];
        if (a.x == b.x) continue;
        for (const double x : {left, right}) {
            if ((a.x - x) * (b.x - x) > 0) continue;
            take(a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x));
        }
    }
    if (top > bottom) return false;
    // A row's centre is at 2y + 1.
    first = std::max(static_cast<int>(std::floor((top - 1) / 2)) - 1 - box.y, 0);
    last = std::min(static_cast<int>(std::ceil((bottom - 1) / 2)) + 1 - box.y, box.h - 1);
    return first <= last;
}

long long FloorDiv(long long n, long long d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

}  // namespace

const FillBlender::Table* FillBlender::TableFor(Color color, bool blit) {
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
        probed = SDL_RenderFillRect(m_probeRenderer, &all) == 0 && SDL_RenderFlush(m_probeRenderer) == 0;
    }
    if (!probed) {
        m_failed = true;
        return nullptr;
    }
    if (m_tables.size() >= kMaxTables && !m_holding) m_tables.clear();
    Table& t = m_tables[Key(color, blit)];
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t p = px[i];
        t.after[i] = static_cast<std::uint8_t>(p >> 24);
        t.after[256 + i] = static_cast<std::uint8_t>(p >> 16);
        t.after[512 + i] = static_cast<std::uint8_t>(p >> 8);
        t.after[768 + i] = static_cast<std::uint8_t>(p);
    }
    if (blit) t.affine = t.blend.Find(t.after.data());
    // Most often each channel comes out as keep * before / 255 + add (whole numbers): then the fill
    // is done by that sum, many pixels at once.
    t.keep = static_cast<std::uint16_t>(255 - color.a);
    t.linear = true;
    for (int ch = 0; ch < 4 && t.linear; ++ch) {
        const std::uint8_t add = t.after[ch * 256];
        for (std::uint32_t i = 0; i < 256 && t.linear; ++i) {
            t.linear = t.after[ch * 256 + i] == static_cast<std::uint8_t>(Scaled(t.keep, i) + add);
        }
        const std::uint32_t shift = 24 - 8 * ch;  // a, r, g, b
        t.add |= static_cast<std::uint32_t>(add) << shift;
    }
    return &t;
}

bool FillBlender::Fill(SDL_Surface* target, const SDL_Rect& rect, Color color, RunCanvas* runs) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target)) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > target->w || rect.y + rect.h > target->h) return false;
    const Table* table = TableFor(color);
    if (!table) return false;
    const auto rows = [table](std::uint32_t* row, int n) {
        if (table->linear) {
            BlendRow(row, n, table->keep, table->add);
        } else {
            LookUp(row, n, *table);
        }
    };
    if (runs) {
        runs->Blend(rect, [table](std::uint32_t p) { return Mapped(p, *table); }, rows);
        return true;
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::size_t>(y) * target->pitch);
        rows(row + rect.x, rect.w);
    }
    return true;
}

std::uint32_t FillBlender::Mapped(std::uint32_t p, const Table& table) {
    const std::uint8_t* t = table.after.data();
    return static_cast<std::uint32_t>(t[p >> 24]) << 24 | static_cast<std::uint32_t>(t[256 + ((p >> 16) & 0xff)]) << 16 |
           static_cast<std::uint32_t>(t[512 + ((p >> 8) & 0xff)]) << 8 | t[768 + (p & 0xff)];
}

void FillBlender::LookUp(std::uint32_t* row, int n, const Table& table) {
    if (n <= 0) return;
    // Canvases are mostly runs of one colour: the last pixel's result is kept.
    std::uint32_t lastIn = row[0] ^ 1, lastOut = 0;
    for (int x = 0; x < n; ++x) {
        const std::uint32_t p = row[x];
        if (p != lastIn) {
            lastIn = p;
            lastOut = Mapped(p, table);
        }
        row[x] = lastOut;
    }
}

void FillBlender::Through(SDL_Surface* target, RunCanvas* runs, int y, int x0, int x1, const Table& table) {
    if (runs) {
        runs->Blend(y, x0, x1, &table, [&table](std::uint32_t p) { return Mapped(p, table); },
                    [&table](std::uint32_t* row, int n) { LookUp(row, n, table); });
        return;
    }
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 static_cast<std::size_t>(y) * target->pitch);
    LookUp(row + x0, x1 - x0, table);
}

const FillBlender::Table* FillBlender::AlphaTables(SDL_Color color, const AffineBlend*& blends) {
    const std::uint32_t key = static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
    auto it = m_alphaTables.find(key);
    if (it == m_alphaTables.end()) {
        if (m_alphaTables.size() >= 4 && !m_holding) m_alphaTables.clear();
        AlphaSet set;
        set.tables.resize(256);
        bool affine = true;
        for (int a = 0; a < 256; ++a) {
            const std::uint64_t key = Key({color.r, color.g, color.b, static_cast<std::uint8_t>(a)}, true);
            const bool had = m_tables.count(key) != 0;  // a triangle drawn may hold it
            const Table* t = TableFor({color.r, color.g, color.b, static_cast<std::uint8_t>(a)}, true);
            if (!t) return nullptr;
            set.tables[static_cast<std::size_t>(a)] = *t;
            affine = affine && t->affine;
            if (!had) m_tables.erase(key);
        }
        // The blends alone (a few kilobytes, not a table of a kilobyte per alpha) when they do.
        for (int a = 0; a < 256 && affine; ++a) set.blends.push_back(set.tables[static_cast<std::size_t>(a)].blend);
        it = m_alphaTables.emplace(key, std::move(set)).first;
    }
    blends = it->second.blends.empty() ? nullptr : it->second.blends.data();
    return it->second.tables.data();
}

// floor(n / d) of a value n that grows by step at each Next(), kept as quotient and remainder
// (without a branch: the carry is as often taken as not); with d 0, the value itself.
struct FillBlender::Stepped {
    long long quotient = 0, rest = 0, d = std::numeric_limits<long long>::max(), stepQuotient = 0, stepRest = 0;
    Stepped() = default;
    Stepped(long long n, long long step, long long divisor) {
        if (divisor == 0) {
            quotient = n;
            stepQuotient = step;
            return;
        }
        d = divisor;
        quotient = FloorDiv(n, d);
        rest = n - quotient * d;
        stepQuotient = FloorDiv(step, d);
        stepRest = step - stepQuotient * d;
    }
    void Next() {
        rest += stepRest;
        const long long carry = rest >= d ? 1 : 0;
        quotient += stepQuotient + carry;
        rest -= carry * d;
    }
};

// A triangle ready to be drawn a row at a time from the top of its box.
struct FillBlender::Raster {
    SDL_Rect box{};  // within the canvas and the clip
    const Table* table = nullptr;
    const AffineBlend* blends = nullptr;  // by alpha, of a triangle whose alpha differs corner to corner
    bool oneAlpha = true;
    long long area = 0;
    // The edge functions' steps along x and down a row, and their values at the first pixel of the
    // box's top row.
    long long step[3]{}, down[3]{}, row[3]{};
    int alpha[3]{};
    int first = 0, last = -1;  // the rows (from the box's top) that may hold pixels
    // Each edge's floor((row + bias) / |step|) at row first (or, of an edge without a step along x, its value).
    Stepped edge[3];
};

// Made and dropped where Raster, which m_rasters holds, is complete.
FillBlender::FillBlender() = default;

FillBlender::~FillBlender() {
    if (m_source) SDL_FreeSurface(m_source);
    if (m_probeRenderer) SDL_DestroyRenderer(m_probeRenderer);
    if (m_probe) SDL_FreeSurface(m_probe);
}

bool FillBlender::Prepare(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v, Raster& r) {
    r.box = SDL_Rect{0, 0, 0, 0};
    const SDL_Color c = v[0].color;
    r.oneAlpha = true;
    for (int k = 1; k < 3; ++k) {
        if (v[k].color.r != c.r || v[k].color.g != c.g || v[k].color.b != c.b) return false;
        r.oneAlpha = r.oneAlpha && v[k].color.a == c.a;
    }
    // The corners as SDL queues them: made whole (toward zero), in half pixels.
    constexpr float kFar = 1 << 14;
    Fixed d[3];
    for (int k = 0; k < 3; ++k) {
        const float x = v[k].position.x, y = v[k].position.y;
        if (!(std::fabs(x) < kFar) || !(std::fabs(y) < kFar)) return false;
        d[k] = {static_cast<int>(x) * 2, static_cast<int>(y) * 2};
        r.alpha[k] = v[k].color.a;
    }
    long long area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // flat: SDL draws nothing
    // The bounding box (in whole pixels, as SDL shifts it back), within the canvas and the clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect canvas{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&box, &canvas, &box) || !SDL_IntersectRect(&box, &clip, &box)) return true;
    // One alpha: one table. Else each pixel's alpha as SDL interpolates it (its red, green and
    // blue come out as the corners' since the weights sum to the area), and that alpha's table.
    r.blends = nullptr;
    r.table = r.oneAlpha ? TableFor({c.r, c.g, c.b, c.a}, true) : AlphaTables(c, r.blends);
    if (!r.table) return false;
    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    r.area = area * sign;
    const long long step[3] = {sign * 2LL * (d[1].y - d[2].y), sign * 2LL * (d[2].y - d[0].y), sign * 2LL * (d[0].y - d[1].y)};
    const long long down[3] = {sign * 2LL * (d[2].x - d[1].x), sign * 2LL * (d[0].x - d[2].x), sign * 2LL * (d[1].x - d[0].x)};
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;
    const long long row[3] = {sign * Cross(d[1], d[2], px, py), sign * Cross(d[2], d[0], px, py), sign * Cross(d[0], d[1], px, py)};
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    // Only the rows where the triangle meets the box's columns are walked.
    if (!RowsWithin(d, box, r.first, r.last)) return true;
    for (int e = 0; e < 3; ++e) {
        r.step[e] = step[e];
        r.down[e] = down[e];
        r.row[e] = row[e];
        r.edge[e] = Stepped(row[e] + bias[e] + r.first * down[e], down[e], step[e] == 0 ? 0 : std::llabs(step[e]));
    }
    r.box = box;
    return true;
}

std::uint32_t FillBlender::Triangles(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v, std::uint32_t count,
                                     RunCanvas* runs) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target)) return 0;
    m_rasters.clear();
    // The tables the rasters point to stay while they are drawn.
    m_holding = true;
    struct Release {
        bool& holding;
        ~Release() { holding = false; }
    } release{m_holding};
    std::uint32_t taken = 0;
    int top = target->h, bottom = 0;
    for (; taken < count; ++taken) {
        Raster r;
        if (!Prepare(target, clip, v + 3 * taken, r)) break;
        if (r.box.w <= 0 || r.box.h <= 0) continue;
        top = std::min(top, r.box.y + r.first);
        bottom = std::max(bottom, r.box.y + r.last + 1);
        m_rasters.push_back(r);
    }
    // The triangles by their first row; a row's runs come from those begun and not yet ended, in
    // the triangles' order.
    m_starts.resize(m_rasters.size());
    for (std::uint32_t i = 0; i < m_rasters.size(); ++i) m_starts[i] = i;
    std::stable_sort(m_starts.begin(), m_starts.end(), [this](std::uint32_t a, std::uint32_t b) {
        return m_rasters[a].box.y + m_rasters[a].first < m_rasters[b].box.y + m_rasters[b].first;
    });
    m_active.clear();
    std::size_t next = 0;
    for (int y = top; y < bottom; ++y) {
        for (; next < m_starts.size() && m_rasters[m_starts[next]].box.y + m_rasters[m_starts[next]].first == y; ++next) {
            m_active.insert(std::lower_bound(m_active.begin(), m_active.end(), m_starts[next]), m_starts[next]);
        }
        m_spans.clear();
        std::size_t kept = 0;
        for (const std::uint32_t i : m_active) {
            Raster& r = m_rasters[i];
            // The run of x where every edge function (plus its bias) is at least 0.
            long long lo = 0, hi = r.box.w - 1;
            for (int e = 0; e < 3; ++e) {
                const long long s = r.step[e], q = r.edge[e].quotient;
                const long long floor = s > 0 ? -q : lo;  // a + x s >= 0: x >= ceil(-a / s)
                const long long ceiling = s < 0 ? q : (s == 0 && q < 0 ? -1 : hi);  // x <= floor(a / -s)
                lo = std::max(lo, floor);
                hi = std::min(hi, ceiling);
                r.edge[e].Next();
            }
            if (lo <= hi) m_spans.push_back(Span{r.box.x + static_cast<int>(lo), r.box.x + static_cast<int>(hi) + 1, i});
            if (y < r.box.y + r.last) m_active[kept++] = i;
        }
        m_active.resize(kept);
        if (!m_spans.empty()) BlendSpans(target, runs, y);
    }
    return taken;
}

void FillBlender::BlendSpans(SDL_Surface* target, RunCanvas* runs, int y) {
    // Every pixel takes its blends in the same order as drawn one triangle after another. Runs of
    // one table that meet end to end (the triangles of a ring) are blended as one.
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                  static_cast<std::size_t>(y) * target->pitch);
    if (runs) WriteAlphaRuns(*runs, y, m_spans);
    int x0 = 0, x1 = 0;
    const Table* pending = nullptr;
    const auto flush = [&] {
        if (pending && runs) {
            const AffineBlend& blend = pending->blend;
            runs->Blend(y, x0, x1, pending, [&blend](std::uint32_t p) { return blend.Pixel(p); },
                        [&blend](std::uint32_t* row, int n) { blend.Row(row, n); });
        } else if (pending) {
            pending->blend.Row(line + x0, x1 - x0);
        }
        pending = nullptr;
    };
    for (const Span& span : m_spans) {
        const Raster& r = m_rasters[span.raster];
        if (r.oneAlpha && r.table->affine) {
            if (pending == r.table && span.x0 == x1) {
                x1 = span.x1;
            } else if (pending == r.table && span.x1 == x0) {
                x0 = span.x0;
            } else {
                flush();
                pending = r.table;
                x0 = span.x0;
                x1 = span.x1;
            }
        } else if (r.oneAlpha) {
            flush();
            Through(target, runs, y, span.x0, span.x1, *r.table);
        } else {
            flush();
            BlendAlphas(r, y, line + r.box.x, span.x0 - r.box.x, span.x1 - 1 - r.box.x);
        }
    }
    flush();
}

void FillBlender::WriteAlphaRuns(RunCanvas& runs, int y, const std::vector<Span>& spans) {
    // Those of a row that meet end to end (a ring's) written as one.
    m_alphaSpans.clear();
    for (const Span& span : spans) {
        if (!m_rasters[span.raster].oneAlpha) m_alphaSpans.push_back({span.x0, span.x1});
    }
    std::sort(m_alphaSpans.begin(), m_alphaSpans.end());
    for (std::size_t i = 0; i < m_alphaSpans.size();) {
        int x0 = m_alphaSpans[i].first, x1 = m_alphaSpans[i].second;
        for (++i; i < m_alphaSpans.size() && m_alphaSpans[i].first <= x1; ++i) x1 = std::max(x1, m_alphaSpans[i].second);
        runs.Write(SDL_Rect{x0, y, x1 - x0, 1});
    }
}

void FillBlender::BlendAlphas(const Raster& r, int y, std::uint32_t* line, long long lo, long long hi) {
    const long long* step = r.step;
    long long row[3];
    for (int e = 0; e < 3; ++e) row[e] = r.row[e] + (y - r.box.y) * r.down[e];
    const long long da = step[0] * r.alpha[0] + step[1] * r.alpha[1] + step[2] * r.alpha[2];
    const long long n = (row[0] + lo * step[0]) * r.alpha[0] + (row[1] + lo * step[1]) * r.alpha[1] +
                        (row[2] + lo * step[2]) * r.alpha[2];
    // The alpha n / area (clamped, so floored alike) stepped along the row.
    Stepped alpha(n, da, r.area);
    if (r.blends) {
        const auto blend = [&] {
            const AffineBlend& b = r.blends[static_cast<std::size_t>(std::clamp(alpha.quotient, 0LL, 255LL))];
            alpha.Next();
            return &b;
        };
        long long x = lo;
        for (; x + 1 <= hi; x += 2) {
            const AffineBlend* first = blend();
            AffineBlend::Two(*first, *blend(), line + x);
        }
        if (x == hi) line[x] = blend()->Pixel(line[x]);
        return;
    }
    for (long long x = lo; x <= hi; ++x, alpha.Next()) {
        line[x] = Mapped(line[x], r.table[static_cast<std::size_t>(std::clamp(alpha.quotient, 0LL, 255LL))]);
    }
}

namespace {

// Every channel of the pixels x0 to x1 (excluded) of row y blended at its pixel's alpha: by the
// centre's distance from (cx, cy), 0 within inner rising to full (color's) at outer.
void BlendByDistance(std::uint32_t* line, int y, int x0, int x1, float cx, float cy, float inner, float outer, Color color) {
    const float dy = static_cast<float>(y) + 0.5f - cy;
    const float scale = static_cast<float>(color.a) / std::max(outer - inner, 1e-3f);
    const float top = static_cast<float>(color.a);
#if defined(__SSE2__)
    // Four alphas at a time (the last four may run past x1), two pixels' channels at a time.
    const __m128i c16 = _mm_setr_epi16(color.b, color.g, color.r, 255, color.b, color.g, color.r, 255);
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), half = _mm_set1_epi16(127), full = _mm_set1_epi16(255);
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128 steps = _mm_setr_ps(0.5f, 1.5f, 2.5f, 3.5f), dy2 = _mm_set1_ps(dy * dy);
    const __m128 in = _mm_set1_ps(inner), k = _mm_set1_ps(scale), hi = _mm_set1_ps(top), round = _mm_set1_ps(0.5f);
    const auto two = [&](std::uint32_t* p, __m128i a16) {
        const __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i x = _mm_mullo_epi16(v, _mm_sub_epi16(full, a16));
        const __m128i kept = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        const __m128i added = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c16, a16), half), magic), 7);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(_mm_add_epi16(kept, added), zero));
    };
    for (int x = x0; x < x1; x += 4) {
        const __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(static_cast<float>(x)), steps), _mm_set1_ps(cx));
        const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2));
        const __m128 t = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(d, in), k), round);
        const __m128i a32 = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(t, _mm_setzero_ps()), hi));
        const __m128i a16 = _mm_unpacklo_epi16(_mm_packs_epi32(a32, a32), _mm_packs_epi32(a32, a32));
        const __m128i first = _mm_unpacklo_epi32(a16, a16), second = _mm_unpackhi_epi32(a16, a16);
        if (x + 4 <= x1) {
            two(line + x, first);
            two(line + x + 2, second);
            continue;
        }
        // The last one to three pixels.
        alignas(16) std::uint16_t alphas[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(alphas), a16);
        for (int i = 0; x + i < x1; ++i) {
            std::uint32_t pair[2] = {line[x + i], 0};
            two(pair, _mm_set1_epi16(static_cast<short>(alphas[2 * i])));
            line[x + i] = pair[0];
        }
    }
#else
    for (int x = x0; x < x1; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        const float t = (std::sqrt(dx * dx + dy * dy) - inner) * scale + 0.5f;
        const auto a = static_cast<std::uint32_t>(std::min(std::max(t, 0.0f), top));
        line[x] = Summed(line[x], static_cast<std::uint16_t>(255 - a), AddOf(color, a));
    }
#endif
}

}  // namespace

bool FillBlender::AroundDisk(SDL_Surface* target, const SDL_Rect& clip, float cx, float cy, float inner, float outer,
                             Color color, RunCanvas* runs) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target)) return false;
    SDL_Rect area{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&area, &clip, &area) || color.a == 0) return true;
    // Beyond outer every pixel alike, by the sum of color's alpha.
    const auto keep = static_cast<std::uint16_t>(255 - color.a);
    const std::uint32_t add = AddOf(color, color.a);
    const auto map = [keep, add](std::uint32_t p) { return Summed(p, keep, add); };
    const auto rows = [keep, add](std::uint32_t* row, int n) { BlendRow(row, n, keep, add); };
    static const int key = 0;  // the blend beyond outer, while the draw lasts
    const float o2 = outer * outer, i2 = inner * inner;
    // The pixels of a row whose centres lie within radius r2's root: from lo to hi (excluded), within [from, to).
    const auto within = [cx](float dy, float r2, int from, int to, int& lo, int& hi) {
        lo = hi = to;
        if (dy * dy >= r2) return;
        const float half = std::sqrt(r2 - dy * dy);
        lo = std::clamp(static_cast<int>(std::ceil(cx - half - 0.5f)), from, to);
        hi = std::clamp(static_cast<int>(std::floor(cx + half - 0.5f)) + 1, lo, to);
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                      static_cast<std::size_t>(y) * target->pitch);
        // Within outer from lo to hi, within inner (where nothing changes) from ilo to ihi.
        const float dy = static_cast<float>(y) + 0.5f - cy;
        int lo = 0, hi = 0, ilo = 0, ihi = 0;
        within(dy, o2, area.x, area.x + area.w, lo, hi);
        within(dy, i2, lo, hi, ilo, ihi);
        const auto beyond = [&](int x0, int x1) {
            if (x0 >= x1) return;
            if (runs) {
                runs->Blend(y, x0, x1, &key, map, rows);
            } else {
                rows(line + x0, x1 - x0);
            }
        };
        const auto ring = [&](int x0, int x1) {
            if (x0 >= x1) return;
            if (runs) runs->Write(SDL_Rect{x0, y, x1 - x0, 1});
            BlendByDistance(line, y, x0, x1, cx, cy, inner, outer, color);
        };
        beyond(area.x, lo);
        ring(lo, ilo);
        ring(ihi, hi);
        beyond(hi, area.x + area.w);
    }
    return true;
}

}  // namespace engine::detail

#include "engine/detail/FillBlender.h"

#include <cstring>

namespace engine::detail {
namespace {

constexpr std::size_t kMaxTables = 64;

// keep * v / 255 (rounded down) for keep, v up to 255, without a division.
inline std::uint32_t Scaled(std::uint32_t keep, std::uint32_t v) {
    const std::uint32_t x = keep * v;
    return (x + 1 + (x >> 8)) >> 8;
}

// A row of n pixels blended by the sum: each byte b becomes keep * b / 255 + the byte of add in its place.
void BlendRow(std::uint32_t* row, int n, std::uint16_t keep, std::uint32_t add) {
    std::uint8_t addBytes[16];
    for (int k = 0; k < 4; ++k) std::memcpy(addBytes + 4 * k, &add, 4);
    auto* bytes = reinterpret_cast<std::uint8_t*>(row);
    const int total = 4 * n;
    int i = 0;
    for (; i + 16 <= total; i += 16) {
        std::uint8_t* b = bytes + i;
        for (int k = 0; k < 16; ++k) {
            const std::uint16_t x = static_cast<std::uint16_t>(keep * b[k]);
            b[k] = static_cast<std::uint8_t>(((x + 1 + (x >> 8)) >> 8) + addBytes[k]);
        }
    }
    for (; i < total; ++i) {
        const std::uint32_t x = keep * bytes[i];
        bytes[i] = static_cast<std::uint8_t>(((x + 1 + (x >> 8)) >> 8) + addBytes[i & 15]);
    }
}

std::uint32_t Key(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

FillBlender::~FillBlender() {
    if (m_probeRenderer) SDL_DestroyRenderer(m_probeRenderer);
    if (m_probe) SDL_FreeSurface(m_probe);
}

const FillBlender::Table* FillBlender::TableFor(Color color) {
    if (const auto it = m_tables.find(Key(color)); it != m_tables.end()) return &it->second;
    if (m_failed) return nullptr;
    if (!m_probeRenderer) {
        m_probe = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        m_probeRenderer = m_probe ? SDL_CreateSoftwareRenderer(m_probe) : nullptr;
        if (!m_probeRenderer) {
            m_failed = true;
            return nullptr;
        }
    }
    // Pixel i holds i in every channel; SDL blends the colour over it.
    auto* px = static_cast<std::uint32_t*>(m_probe->pixels);
    for (std::uint32_t i = 0; i < 256; ++i) px[i] = i << 24 | i << 16 | i << 8 | i;
    SDL_SetRenderDrawBlendMode(m_probeRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_probeRenderer, color.r, color.g, color.b, color.a);
    const SDL_Rect all{0, 0, 256, 1};
    if (SDL_RenderFillRect(m_probeRenderer, &all) != 0 || SDL_RenderFlush(m_probeRenderer) != 0) {
        m_failed = true;
        return nullptr;
    }
    if (m_tables.size() >= kMaxTables) m_tables.clear();
    Table& t = m_tables[Key(color)];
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
    const std::uint8_t* ta = table->after.data();
    const std::uint8_t* tr = ta + 256;
    const std::uint8_t* tg = ta + 512;
    const std::uint8_t* tb = ta + 768;
    // Canvases are mostly runs of one colour: the last pixel's result is kept.
    std::uint32_t lastIn = 0;
    std::uint32_t lastOut = static_cast<std::uint32_t>(ta[0]) << 24 | static_cast<std::uint32_t>(tr[0]) << 16 |
                            static_cast<std::uint32_t>(tg[0]) << 8 | tb[0];
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::size_t>(y) * target->pitch) +
                    rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const std::uint32_t p = row[x];
            if (p != lastIn) {
                lastIn = p;
                lastOut = static_cast<std::uint32_t>(ta[p >> 24]) << 24 |
                          static_cast<std::uint32_t>(tr[(p >> 16) & 0xff]) << 16 |
                          static_cast<std::uint32_t>(tg[(p >> 8) & 0xff]) << 8 | tb[p & 0xff];
            }
            row[x] = lastOut;
        }
    }
    return true;
}

}  // namespace engine::detail

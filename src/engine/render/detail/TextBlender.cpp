/*
 * Copies tinted white text images by looking each pixel up in a table. Takes decides whether a
 * tint has a table or may get one, TablesFor finds it or builds it by letting SDL blend a probe
 * image over a probe canvas, and Copy only reads it. The tables sit in a list in order of use and
 * outlast the frame. Takes has to accept a tint before Copy can count on it, and EndFrame has to
 * follow the frame's last Copy, since its tables may be evicted from then on.
 */
#include "engine/render/detail/TextBlender.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr std::size_t kMaxTables = 16;
constexpr std::size_t kRemembered = 64;  // tints asked for without a table

std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
}

const std::uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  static_cast<std::size_t>(y) * s->pitch);
}

// Pixels are read and written without SDL_LockSurface, so a surface that needs locking is refused,
// as is a null one.
bool Argb(const SDL_Surface* s) { return s && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s); }

// Alpha is part of the key, so one colour at two alphas needs two tables. Red 255, green 128, blue
// 0, alpha 255 gives 0xFF8000FF.
std::uint32_t Key(Color tint) {
    return static_cast<std::uint32_t>(tint.r) << 24 | static_cast<std::uint32_t>(tint.g) << 16 |
           static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
}

}  // namespace

// The texture belongs to the renderer and the renderer draws into the canvas, hence this order.
// Any of them may be null after a MakeProbe that failed halfway.
TextBlender::~TextBlender() {
    if (m_image) SDL_DestroyTexture(m_image);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_canvas) SDL_FreeSurface(m_canvas);
}

bool TextBlender::MakeProbe() {
    m_canvas = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = m_canvas && image ? SDL_CreateSoftwareRenderer(m_canvas) : nullptr;
    if (m_renderer) {
        // The image a text line is, in every alpha: white, alpha y on row y.
        for (int y = 0; y < 256; ++y) std::fill_n(Row(image, y), 256, static_cast<std::uint32_t>(y) << 24 | 0xffffff);
        m_image = SDL_CreateTextureFromSurface(m_renderer, image);
    }
    if (image) SDL_FreeSurface(image);
    return m_image && SDL_SetTextureBlendMode(m_image, SDL_BLENDMODE_BLEND) == 0;
}

bool TextBlender::Takes(Color tint) {
    const std::uint32_t key = Key(tint);
    const bool before = std::find(m_askedBefore.begin(), m_askedBefore.end(), key) != m_askedBefore.end();
    // A table is made only while one not given to this frame can make room for it, so that none of
    // the frame's goes before its copies.
    Tables* t = TablesFor(tint, before && m_frameTables < kMaxTables);
    if (!t) {
        // A tint is noted once per frame and counts as asked before only after EndFrame, so its
        // first table comes in a later frame.
        if (!before && m_asked.size() < kRemembered && std::find(m_asked.begin(), m_asked.end(), key) == m_asked.end()) {
            m_asked.push_back(key);
        }
        return false;
    }
    // Counts a table once per frame however often its tint is asked for; the stamp also keeps
    // TablesFor from evicting it.
    if (t->frame != m_frame) {
        t->frame = m_frame;
        ++m_frameTables;
    }
    return true;
}

void TextBlender::EndFrame() {
    ++m_frame;
    m_frameTables = 0;
    // Takes notes only tints missing from m_askedBefore, so the joined list has no duplicates. The
    // trim drops the oldest, at the front.
    m_askedBefore.insert(m_askedBefore.end(), m_asked.begin(), m_asked.end());
    m_asked.clear();
    if (m_askedBefore.size() > kRemembered) {
        m_askedBefore.erase(m_askedBefore.begin(), m_askedBefore.end() - static_cast<std::ptrdiff_t>(kRemembered));
    }
}

TextBlender::Tables* TextBlender::TablesFor(Color tint, bool make) {
    const std::uint32_t key = Key(tint);
    for (auto it = m_tables.begin(); it != m_tables.end(); ++it) {
        if ((*it)->key != key) continue;
        m_tables.splice(m_tables.begin(), m_tables, it);
        return m_tables.front().get();
    }
    if (!make) return nullptr;
    // One failure ends table making for good, while tables made earlier are still found above.
    if (m_failed || (!m_renderer && !MakeProbe())) {
        m_failed = true;
        return nullptr;
    }
    // SDL copies the image over a canvas whose every channel holds x in column x, as it copies a text line.
    for (int y = 0; y < 256; ++y) {
        std::uint32_t* row = Row(m_canvas, y);
        for (std::uint32_t x = 0; x < 256; ++x) row[x] = x * 0x01010101u;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The flush makes SDL carry out the queued copy now, before the canvas pixels are read below.
    const bool copied = SDL_SetTextureColorMod(m_image, tint.r, tint.g, tint.b) == 0 &&
                        SDL_SetTextureAlphaMod(m_image, tint.a) == 0 &&
                        SDL_RenderCopy(m_renderer, m_image, nullptr, nullptr) == 0 && SDL_RenderFlush(m_renderer) == 0;
    if (!copied) {
        m_failed = true;
        return nullptr;
    }
    // The least recently used table not given to this frame makes room (Takes leaves one).
    std::unique_ptr<Tables> tables;
    if (m_tables.size() >= kMaxTables) {
        for (auto it = m_tables.end(); it != m_tables.begin();) {
            if ((*--it)->frame == m_frame) continue;
            tables = std::move(*it);
            m_tables.erase(it);
            break;
        }
    }
    if (!tables) tables = std::make_unique<Tables>();
    tables->key = key;
    // m_frame starts at 1, so 0 marks a table not yet given to a frame, and Takes will stamp and
    // count it.
    tables->frame = 0;
    tables->zeroKeeps = true;
    for (std::uint32_t a = 0; a < 256; ++a) {
        const std::uint32_t* row = Row(m_canvas, static_cast<int>(a));
        for (std::uint32_t v = 0; v < 256; ++v) {
            // Row a, column v now holds what SDL made of a channel value v under image alpha a,
            // for all four channels at once.
            const std::uint32_t p = row[v];
            const std::size_t at = a * 256 + v;
            tables->after[at] = static_cast<std::uint8_t>(p >> 24);
            tables->after[65536 + at] = static_cast<std::uint8_t>(p >> 16);
            tables->after[2 * 65536 + at] = static_cast<std::uint8_t>(p >> 8);
            tables->after[3 * 65536 + at] = static_cast<std::uint8_t>(p);
            if (a == 0 && p != v * 0x01010101u) tables->zeroKeeps = false;
        }
    }
    m_tables.push_front(std::move(tables));
    return m_tables.front().get();
}

bool TextBlender::Copy(SDL_Surface* target, int originY, const SDL_Rect& clip, const SDL_Surface* image, float x,
                       float y, Color tint) {
    if (!Argb(target) || !Argb(image)) return false;
    // The negated tests below also catch NaN, and the bound keeps the casts to int in range.
    constexpr float kFar = 1 << 30;
    // Beyond any canvas (or not a place at all): SDL draws nothing there.
    if (!(std::fabs(x) < kFar) || !(std::fabs(y) < kFar)) return true;
    const Tables* tables = TablesFor(tint, false);
    if (!tables) return false;
    // Made whole toward zero, as SDL's renderer queues a copy; the image's own size.
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    // With left -5, an image 20 wide and a clip from 0 to 100, x runs from 0 up to 15 and reading
    // starts at image pixel 5. Without an overlap the loops do nothing.
    const int x0 = std::max({left, clip.x, 0}), x1 = std::min({left + image->w, clip.x + clip.w, target->w});
    const int y0 = std::max({top, clip.y, originY}), y1 = std::min({top + image->h, clip.y + clip.h, originY + target->h});
    const std::uint8_t* ta = tables->after.data();
    const std::uint8_t* tr = ta + 65536;
    const std::uint8_t* tg = ta + 2 * 65536;
    const std::uint8_t* tb = ta + 3 * 65536;
    for (int cy = y0; cy < y1; ++cy) {
        const std::uint32_t* src = Row(image, cy - top) + (x0 - left);
        std::uint32_t* dst = Row(target, cy - originY) + x0;
        const int n = x1 - x0;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t alpha = src[i] >> 24;
            if (alpha == 0 && tables->zeroKeeps) continue;
            // Alpha is the high byte of the index and the old channel value the low one: alpha 128
            // over red 64 reads tr[32832].
            const std::uint32_t p = dst[i], at = alpha << 8;
            dst[i] = static_cast<std::uint32_t>(ta[at | p >> 24]) << 24 | static_cast<std::uint32_t>(tr[at | ((p >> 16) & 0xff)]) << 16 |
                     static_cast<std::uint32_t>(tg[at | ((p >> 8) & 0xff)]) << 8 | tb[at | (p & 0xff)];
        }
    }
    return true;
}

}  // namespace engine::detail

/*
 * Lends out a reusable buffer for one band at a time: Begin fills in the asked pixels, the caller
 * draws into the returned surface, and End writes all of the band's rect back. Pixels outside the
 * loads may be left from an earlier band, so the draws must overwrite them.
 */
#include "engine/render/detail/BandCanvas.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {
namespace {

std::uint32_t* Row(SDL_Surface* s, int y, int x) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch) + x;
}

}  // namespace

void BandCanvas::Stream(std::uint32_t* dst, const std::uint32_t* src, int n) {
#if defined(__SSE2__)
    int i = 0;
    // Streaming stores need a 16-byte aligned address, so up to three pixels go singly first; an
    // address ending in 8 takes two.
    for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15) != 0; ++i) dst[i] = src[i];
    for (; i + 4 <= n; i += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    }
    for (; i < n; ++i) dst[i] = src[i];
#else
    std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
#endif
}

void BandCanvas::Solid(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) std::fill_n(Row(target, y, rect.x), rect.w, pixel);
}

BandCanvas::~BandCanvas() {
    if (m_buffer) SDL_FreeSurface(m_buffer);
}

SDL_Surface* BandCanvas::Begin(SDL_Surface* canvas, const SDL_Rect& rect, int rows, const SDL_Rect* loads,
                               std::uint32_t count) {
    // Cleared first, so that End does nothing after a refused Begin.
    m_canvas = nullptr;
    if (!canvas || canvas->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(canvas) || rect.h > rows ||
        rect.x < 0 || rect.y < 0 || rect.x + rect.w > canvas->w || rect.y + rect.h > canvas->h) {
        return nullptr;
    }
    // A taller buffer is reused, but the width must match exactly.
    if (!m_buffer || m_buffer->w != canvas->w || m_buffer->h < rows) {
        if (m_buffer) SDL_FreeSurface(m_buffer);
        m_buffer = SDL_CreateRGBSurfaceWithFormat(0, canvas->w, rows, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m_buffer) return nullptr;
    }
    for (std::uint32_t k = 0; k < count; ++k) {
        const SDL_Rect& box = loads[k];
        for (int y = box.y; y < box.y + box.h; ++y) {
            // Canvas row 50 of a band starting at 45 lands in buffer row 5.
            std::memcpy(Row(m_buffer, y - rect.y, box.x), Row(canvas, y, box.x), static_cast<std::size_t>(box.w) * 4);
        }
    }
    m_canvas = canvas;
    m_rect = rect;
    return m_buffer;
}

void BandCanvas::End() {
    if (!m_canvas) return;
    for (int y = m_rect.y; y < m_rect.y + m_rect.h; ++y) {
        Stream(Row(m_canvas, y, m_rect.x), Row(m_buffer, y - m_rect.y, m_rect.x), m_rect.w);
    }
#if defined(__SSE2__)
    // Streaming stores are weakly ordered; the fence makes them visible before any later store.
    _mm_sfence();
#endif
    m_canvas = nullptr;
}

}  // namespace engine::detail

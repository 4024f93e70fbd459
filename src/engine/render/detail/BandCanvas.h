#pragma once
// A band of rows of a 32-bit ARGB canvas in memory, drawn in a buffer of its own that stays in the
// cache: the canvas pixels the band's draws do not wholly write are copied in first, and the band
// goes back into the canvas at the end with streaming stores, so the canvas is read only where it
// must be and written once. Internal to the engine.
#include <SDL.h>

#include <cstdint>

namespace engine::detail {

class BandCanvas {
public:
    BandCanvas() = default;
    ~BandCanvas();
    BandCanvas(const BandCanvas&) = delete;
    BandCanvas& operator=(const BandCanvas&) = delete;

    // The buffer for the band rect of canvas (its row 0 is canvas row rect.y, its columns the
    // canvas's), holding the canvas's pixels in loads; null when canvas is not 32-bit ARGB in
    // memory or rect is taller than rows.
    SDL_Surface* Begin(SDL_Surface* canvas, const SDL_Rect& rect, int rows, const SDL_Rect* loads, std::uint32_t count);
    // The band's pixels (rect) written back into the canvas.
    void End();

    // The rows of rect (within target, 32-bit) set to pixel.
    static void Solid(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel);
    // n pixels from src to dst, past the cache where dst allows (for what is not read again this
    // frame); the caller fences the stores (SDL_MemoryBarrierRelease or _mm_sfence) before others read them.
    static void Stream(std::uint32_t* dst, const std::uint32_t* src, int n);

private:
    SDL_Surface* m_buffer = nullptr;
    SDL_Surface* m_canvas = nullptr;  // of the band begun
    SDL_Rect m_rect{};
};

}  // namespace engine::detail

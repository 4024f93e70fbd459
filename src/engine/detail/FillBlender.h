#pragma once
// Blended fills of a 32-bit ARGB canvas in memory, pixel for pixel as SDL's software renderer blends
// them, several times faster. Each channel of a blended pixel depends only on that channel before
// and the fill's colour, so the renderer itself blends one pixel of every channel value once per
// colour (a table of 4 x 256) and the fill looks each pixel up. Internal to the engine.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/Renderer.h"

namespace engine::detail {

class FillBlender {
public:
    FillBlender() = default;
    ~FillBlender();
    FillBlender(const FillBlender&) = delete;
    FillBlender& operator=(const FillBlender&) = delete;

    // Blends color over rect (already within target) as SDL_BLENDMODE_BLEND does. False when it
    // cannot (another pixel format, no table): the caller fills through SDL.
    bool Fill(SDL_Surface* target, const SDL_Rect& rect, Color color);

private:
    struct Table {
        std::array<std::uint8_t, 4 * 256> after{};  // a, r, g, b: the value after, by the value before
        bool linear = false;  // after = keep * before / 255 + add's byte of the channel, for every value
        std::uint16_t keep = 0;
        std::uint32_t add = 0;  // as a pixel
    };
    const Table* TableFor(Color color);

    SDL_Surface* m_probe = nullptr;
    SDL_Renderer* m_probeRenderer = nullptr;
    bool m_failed = false;
    std::unordered_map<std::uint32_t, Table> m_tables;
};

}  // namespace engine::detail

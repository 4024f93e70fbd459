#pragma once
// The order in which a frame's draws reach a canvas in memory: a stretch of draws that the engine
// writes itself (fills, clears, text lines) and that can be cut to any box without changing their
// pixels is drawn band by band, each band of rows small enough to stay in the cache while all of
// the stretch's draws pass over it (detail/BandCanvas), instead of each draw passing over the whole
// canvas. A pixel still sees the same draws in the same order. Internal to the engine.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/detail/CoverCull.h"
#include "engine/render/detail/DrawCommand.h"

namespace engine::detail {

class BandOrder {
public:
    static constexpr std::uint32_t kWhole = 0xffffffffu;
    struct Step {
        std::uint32_t command = 0;
        std::uint32_t band = kWhole;  // an index into Bands(); kWhole: drawn whole, as it is
    };
    struct Band {
        SDL_Rect rect{};  // the canvas pixels the band's draws may change
        // Boxes of rect that no opaque draw of the band writes: what the canvas holds there is
        // taken into the band first; [first, first + count) of Loads().
        std::uint32_t first = 0, count = 0;
    };

    // The steps that draw the commands shown (pieces as CoverCull cut them) on a canvas of width
    // x height (0: no banding); splits[i] tells whether command i may be drawn in a band.
    const std::vector<Step>& Plan(const std::vector<DrawCommand>& commands, const std::vector<CoverCull::Shown>& shown,
                                  const std::vector<SDL_Rect>& pieces, const std::vector<std::uint8_t>& splits, int width,
                                  int height);
    const std::vector<Band>& Bands() const { return m_bands; }
    const std::vector<SDL_Rect>& Loads() const { return m_loads; }
    // Rows of the tallest band a canvas of width has.
    static int Rows(int width);

private:
    void AddStretch(const std::vector<DrawCommand>& commands, const std::vector<CoverCull::Shown>& shown,
                    const std::vector<SDL_Rect>& pieces, int width, int height);

    std::vector<Step> m_steps;
    std::vector<Band> m_bands;
    std::vector<SDL_Rect> m_loads;
    std::vector<std::uint32_t> m_stretch;  // splittable commands in a row
    std::vector<SDL_Rect> m_cover, m_left, m_scratch;
};

}  // namespace engine::detail

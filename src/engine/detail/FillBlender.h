#pragma once
// Blended fills of a 32-bit ARGB canvas in memory, pixel for pixel as SDL's software renderer blends
// them, several times faster. Each channel of a blended pixel depends only on that channel before
// and the fill's colour, so the renderer itself blends one pixel of every channel value once per
// colour (a table of 4 x 256) and the fill looks each pixel up. Internal to the engine.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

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
    // Whether Fill can blend color (its table made when it is not yet).
    bool Takes(Color color) { return TableFor(color) != nullptr; }

    // Blends a triangle of one colour (corners v, a blended SDL_RenderGeometry of three vertices;
    // their alphas may differ) within clip as SDL's software renderer does: its pixels by SDL's edge
    // rule, each blended as SDL blits the triangle's scratch surface over the canvas. False when it
    // cannot (corners of more than one colour, far outside the canvas, another pixel format): the
    // caller draws it through SDL.
    bool Triangle(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v);

private:
    struct Table {
        std::array<std::uint8_t, 4 * 256> after{};  // a, r, g, b: the value after, by the value before
        bool linear = false;  // after = keep * before / 255 + add's byte of the channel, for every value
        std::uint16_t keep = 0;
        std::uint32_t add = 0;  // as a pixel
    };
    // The table of a fill of color, or of a blit of a pixel of color (blit).
    const Table* TableFor(Color color, bool blit = false);
    // The blit tables of a pixel of that colour at each alpha (256), or null.
    const Table* AlphaTables(SDL_Color color);
    // Every pixel of row y from x0 to x1 (excluded) looked up in table.
    static void LookUp(SDL_Surface* target, int y, int x0, int x1, const Table& table);

    SDL_Surface* m_probe = nullptr;
    SDL_Renderer* m_probeRenderer = nullptr;
    bool m_failed = false;
    SDL_Surface* m_source = nullptr;  // a row of one colour blitted over the probe
    std::unordered_map<std::uint64_t, Table> m_tables;
    std::unordered_map<std::uint32_t, std::vector<Table>> m_alphaTables;  // by colour
};

}  // namespace engine::detail

#pragma once
// Blended copies of white images (text lines: every pixel white, only the alpha varies) onto a
// 32-bit ARGB canvas in memory, pixel for pixel as SDL's software renderer copies such a texture
// with a colour and alpha mod. Each channel of a copied pixel then depends only on the image's
// alpha there and that channel before, so SDL itself copies an image of every alpha over a canvas
// of every channel value once per tint (a table of 4 x 256 x 256), and the copy looks each pixel up.
// Internal to the engine.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::detail {

class TextBlender {
public:
    TextBlender() = default;
    ~TextBlender();
    TextBlender(const TextBlender&) = delete;
    TextBlender& operator=(const TextBlender&) = delete;

    // Whether a white image can be copied in tint until the end of the frame: its table is there,
    // or is made now (from SDL) for a tint asked for in an earlier frame too while the frame's tables
    // are fewer than the most kept. A tint of one frame only (a fade) is left to SDL: making a table
    // costs more than SDL's copies of a few lines.
    bool Takes(Color tint);
    // The frame is done: its tints count as asked for in an earlier frame, its tables may go.
    void EndFrame();

    // Copies image (32-bit ARGB, white) tinted to (x, y), made whole as SDL's renderer places an
    // unscaled copy, within clip (canvas pixels) onto target, whose row 0 is canvas row originY.
    // False when it cannot (no table for tint, see Takes): then nothing is drawn.
    bool Copy(SDL_Surface* target, int originY, const SDL_Rect& clip, const SDL_Surface* image, float x, float y,
              Color tint);

private:
    struct Tables {
        std::uint32_t key = 0;
        std::uint32_t frame = 0;  // the last frame Takes gave it to
        std::array<std::uint8_t, 4 * 256 * 256> after{};  // a, r, g, b: by alpha * 256 + the value before
        bool zeroKeeps = false;                           // alpha 0 leaves every pixel as it was
    };
    // The tables of tint; made when make and not there yet.
    Tables* TablesFor(Color tint, bool make);
    bool MakeProbe();

    SDL_Surface* m_canvas = nullptr;  // 256 x 256: each channel of pixel (x, y) holds x
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_image = nullptr;  // 256 x 256 white, alpha y on row y
    bool m_failed = false;
    std::list<std::unique_ptr<Tables>> m_tables;  // most recently used first
    // Tints without tables asked for in this frame, and in earlier ones (the latest few).
    std::vector<std::uint32_t> m_asked, m_askedBefore;
    std::uint32_t m_frame = 1;
    std::size_t m_frameTables = 0;  // tables given to this frame
};

}  // namespace engine::detail

#pragma once
// One draw call of a frame as the SDL back ends keep it until the end of the frame. Internal to the
// engine.
#include <SDL.h>

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine::detail {

struct DrawCommand {
    // AroundDisk: dst holds the disk's centre (x, y) and its radii (w inner, h outer).
    enum class Kind : std::uint8_t { Clear, Fill, Copy, CopyRotated, Triangles, Text, AroundDisk };

    Kind kind = Kind::Fill;
    bool clipped = false;  // clip holds the clip in force; without one the canvas
    SDL_Rect clip{};
    // The pixels the call may change, within the clip (empty when none).
    SDL_Rect reach{};
    // Clear, and a fill of alpha 255: every pixel of reach is written without regard to what was there.
    bool opaque = false;

    Color color;        // fill or clear colour, tint of a copy, text unused
    SDL_FRect dst{};    // fill or copy destination; AroundDisk's disk
    SDL_Rect src{};     // copy source when hasSrc
    bool hasSrc = false;
    bool flipX = false;
    float degrees = 0;  // CopyRotated
    SDL_Texture* texture = nullptr;
    std::uint32_t first = 0, count = 0;  // vertices of Triangles; the text's index for Text
    float x = 0, y = 0;                  // Text
    TextStyle style;                     // Text
};

}  // namespace engine::detail

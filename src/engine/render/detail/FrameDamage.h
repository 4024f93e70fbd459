#pragma once
// Where a frame's draw list differs from the one drawn before it on the same canvas: the boxes
// that the changed draws (before or now) reach. Outside them both lists give the same pixels, so
// a canvas that still holds the frame before needs only those boxes drawn again. Internal to the
// engine.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/detail/DrawCommand.h"

namespace engine::detail {

class FrameDamage {
public:
    struct List {
        const std::vector<DrawCommand>& commands;
        const std::vector<SDL_Vertex>& vertices;
        const std::vector<std::string>& texts;
    };

    // The boxes to draw again in out (none: the canvas is already the frame). False when the whole
    // frame is to be drawn: lists of other lengths, changes over most of the canvas, or a stretched
    // or turned image that a box would cut (SDL samples a cut image differently).
    static bool Find(const List& before, const List& now, int width, int height, std::vector<SDL_Rect>& out);

    // The same draw: every field, the triangles' corners and the text.
    static bool Same(const DrawCommand& a, const List& la, const DrawCommand& b, const List& lb);
};

}  // namespace engine::detail

#pragma once
// Which draws of a frame show: walked back to front, a draw whose pixels are all written later by
// opaque draws (a clear, an opaque fill) is skipped, and a fill partly under them is cut to the
// boxes still seen. Drawing what is left in order gives the same pixels as drawing everything.
// Internal to the engine.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/detail/DrawCommand.h"

namespace engine::detail {

class CoverCull {
public:
    struct Shown {
        bool skip = false;
        // count == 0: the whole draw; else pieces [first, first + count) of Pieces() to fill instead.
        std::uint32_t first = 0, count = 0;
    };

    // One entry per command, in order.
    const std::vector<Shown>& Run(const std::vector<DrawCommand>& commands);
    const std::vector<SDL_Rect>& Pieces() const { return m_pieces; }

    // The parts of box not under any of cover, in out; false when they grow past a bound (then
    // the caller takes the box as seen whole).
    static bool Subtract(const SDL_Rect& box, const std::vector<SDL_Rect>& cover, std::vector<SDL_Rect>& out,
                         std::vector<SDL_Rect>& scratch);

private:
    void AddCover(const SDL_Rect& r);
    // The cover boxes that may meet r (from the cells of the grid it spans), in m_near.
    void Near(const SDL_Rect& r);

    std::vector<Shown> m_shown;
    std::vector<SDL_Rect> m_pieces;
    std::vector<SDL_Rect> m_cover;
    // The cover by cells of a coarse grid over the frame: indices into m_cover.
    std::vector<std::vector<std::uint32_t>> m_cells;
    int m_columns = 0, m_rows = 0;
    std::vector<std::uint32_t> m_seen;  // the query that last took each cover box
    std::uint32_t m_query = 0;
    std::vector<SDL_Rect> m_near;
    std::vector<SDL_Rect> m_left, m_scratch;
};

}  // namespace engine::detail

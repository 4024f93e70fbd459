#pragma once
// A band of rows of a 32-bit canvas in memory kept as runs per row: a run of one colour that opaque
// fills left there, or a run of the canvas's own pixels (literal). Later blends that treat every
// pixel of a value alike change a run's colour once instead of each of its pixels, so a pixel under
// layers of such blends is written once, in its final colour, when the band ends. Whatever else
// draws into the canvas asks for its box to be written first (Write). Rows whose runs are alike
// share one list of them, so a fill or a blend over many such rows changes one list. Internal to
// the engine.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

class RunCanvas {
public:
    // Starts the band rect (within canvas, 32-bit), its pixels all the canvas's.
    void Begin(SDL_Surface* canvas, const SDL_Rect& rect);
    // Every run written into the canvas; the band ends. Rows of runs of one colour only are
    // streamed past the cache.
    void End();
    bool Active() const { return m_canvas != nullptr; }
    // A new draw begins: blend keys of draws before may name other blends now.
    void NextDraw() { m_last = Change{}; }

    // box (cut to the band) filled with pixel.
    void Fill(const SDL_Rect& box, std::uint32_t pixel);
    // The pixels of box (cut to the band) as they are now written into the canvas, so that a draw
    // may change them there.
    void Write(const SDL_Rect& box);
    // Row y from x0 to x1 (excluded, cut to the band) blended by the blend key names (the same key,
    // the same blend, while a draw lasts): a run of one colour becomes map(colour), the canvas's own
    // pixels are blended in place by rows(pixels, count).
    template <class Map, class Rows>
    void Blend(int y, int x0, int x1, const void* key, Map&& map, Rows&& rows);
    // Every row of box (cut to the band) blended so.
    template <class Map, class Rows>
    void Blend(const SDL_Rect& box, Map&& map, Rows&& rows);

private:
    struct Run {
        int x0, x1;  // x1 excluded
        std::uint32_t pixel;
        bool literal;  // the canvas holds these pixels
    };
    struct List {
        std::vector<Run> runs;  // from the band's left to its right, end to end
        std::uint32_t rows = 0;  // that share it
    };
    // The last blend of a row's shared list (the copy it made), which the next row of that list
    // takes as it is.
    struct Change {
        std::uint32_t from = UINT32_MAX, to = 0;
        int x0 = 0, x1 = 0;
        const void* key = nullptr;
    };

    std::uint32_t* Line(int y, int x) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m_canvas->pixels) +
                                                static_cast<std::size_t>(y) * m_canvas->pitch) + x;
    }
    // The list row y is to change by c: its own when no other row shares it, else a copy (or the
    // copy the row before of the same list took for the same change); fresh set when the change is
    // to be made (false: the row took a list already changed).
    std::vector<Run>& Own(int y, const Change& c, bool& fresh);
    // A list of runs as list from holds, which no row takes yet.
    std::uint32_t Copy(std::uint32_t from);
    // Rows y0 to y1 (cut to the band): before(first, end, runs) for each run of rows that share one
    // list, then change(runs) once for that list (the rows' own, or a copy when others share it).
    template <class Before, class Changed>
    void ChangeRows(int y0, int y1, Before&& before, Changed&& change);
    // x0 and x1 cut to the band's columns; false when nothing is left.
    bool Columns(int& x0, int& x1) const {
        x0 = x0 < m_rect.x ? m_rect.x : x0;
        x1 = x1 > m_rect.x + m_rect.w ? m_rect.x + m_rect.w : x1;
        return x0 < x1;
    }
    // The runs of one colour from x0 to x1 made map(colour).
    template <class Map>
    void MapRuns(std::vector<Run>& runs, int x0, int x1, Map&& map) const;
    // Runs start and end at x (within the band); the index of the run that starts at x.
    std::size_t CutAt(std::vector<Run>& runs, int x) const;
    // The runs from x0 to x1 made one literal run, joined with literal neighbours.
    void WriteRuns(std::vector<Run>& runs, int x0, int x1) const;
    // Every literal run from x0 to x1 of row y blended by rows.
    template <class Rows>
    void BlendLiterals(const std::vector<Run>& runs, int y, int x0, int x1, Rows&& rows) const;

    SDL_Surface* m_canvas = nullptr;
    SDL_Rect m_rect{};
    std::vector<List> m_lists;     // the band's lists; a list no row takes is free
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_of;  // each row's list
    std::vector<std::uint32_t> m_line;  // a row made to be streamed
    Change m_last;
};

template <class Before, class Changed>
void RunCanvas::ChangeRows(int y0, int y1, Before&& before, Changed&& change) {
    y0 = y0 < m_rect.y ? m_rect.y : y0;
    y1 = y1 > m_rect.y + m_rect.h ? m_rect.y + m_rect.h : y1;
    m_last = Change{};  // lists are changed in place here
    for (int y = y0; y < y1;) {
        std::uint32_t* of = m_of.data() + (y - m_rect.y);
        const std::uint32_t from = *of;
        int next = y + 1;
        while (next < y1 && of[next - y] == from) ++next;
        before(y, next, m_lists[from].runs);
        const auto n = static_cast<std::uint32_t>(next - y);
        std::uint32_t to = from;
        if (m_lists[from].rows != n) {
            to = Copy(from);
            m_lists[from].rows -= n;
            m_lists[to].rows = n;
            std::fill_n(of, n, to);
        }
        change(m_lists[to].runs);
        y = next;
    }
}

template <class Rows>
void RunCanvas::BlendLiterals(const std::vector<Run>& runs, int y, int x0, int x1, Rows&& rows) const {
    for (const Run& r : runs) {
        if (r.x1 <= x0 || !r.literal) continue;
        if (r.x0 >= x1) break;
        const int from = r.x0 > x0 ? r.x0 : x0, to = r.x1 < x1 ? r.x1 : x1;
        rows(Line(y, from), to - from);
    }
}

template <class Map>
void RunCanvas::MapRuns(std::vector<Run>& runs, int x0, int x1, Map&& map) const {
    std::size_t i = CutAt(runs, x0);
    const std::size_t end = CutAt(runs, x1);
    for (; i < end; ++i) {
        if (!runs[i].literal) runs[i].pixel = map(runs[i].pixel);
    }
}

template <class Map, class Rows>
void RunCanvas::Blend(int y, int x0, int x1, const void* key, Map&& map, Rows&& rows) {
    if (!Columns(x0, x1) || y < m_rect.y || y >= m_rect.y + m_rect.h) return;
    Change c;
    c.x0 = x0, c.x1 = x1, c.key = key;
    bool fresh = false;
    std::vector<Run>& runs = Own(y, c, fresh);
    if (fresh) MapRuns(runs, x0, x1, map);
    BlendLiterals(runs, y, x0, x1, rows);
}

template <class Map, class Rows>
void RunCanvas::Blend(const SDL_Rect& box, Map&& map, Rows&& rows) {
    int x0 = box.x, x1 = box.x + box.w;
    if (!Columns(x0, x1)) return;
    ChangeRows(
        box.y, box.y + box.h,
        [&](int y0, int y1, const std::vector<Run>& runs) {
            for (int y = y0; y < y1; ++y) BlendLiterals(runs, y, x0, x1, rows);
        },
        [&](std::vector<Run>& runs) { MapRuns(runs, x0, x1, map); });
}

}  // namespace engine::detail

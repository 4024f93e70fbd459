/*
 * Holds back opaque fills and blends as edits to lists of runs, and writes pixels only when Write
 * asks for a box or End closes the band. Begin points every row at list 0, one literal run; rows
 * part from it as changes touch some of them and not others. Each list counts the rows that use
 * it, and one whose count drops to zero can be taken again by Copy. In every list the runs stay
 * ordered and cover the band's width without gaps, which the searches and cuts rely on.
 */
#include "engine/render/detail/RunCanvas.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/detail/BandCanvas.h"

namespace engine::detail {

void RunCanvas::Begin(SDL_Surface* canvas, const SDL_Rect& rect) {
    m_canvas = canvas;
    m_rect = rect;
    if (m_lists.empty()) m_lists.emplace_back();
    m_free.clear();
    for (std::uint32_t i = 1; i < m_lists.size(); ++i) {
        m_lists[i].rows = 0;
        m_free.push_back(i);
    }
    List& all = m_lists[0];
    all.runs.assign(1, Run{rect.x, rect.x + rect.w, 0, true});
    all.rows = static_cast<std::uint32_t>(rect.h);
    m_of.assign(static_cast<std::size_t>(rect.h), 0);
    m_last = Change{};
}

void RunCanvas::End() {
    if (!m_canvas) return;
    // A row of runs of one colour only is made in a line of its own and streamed past the cache
    // (the canvas is not read there); others have their runs of one colour written in place.
    m_line.resize(static_cast<std::size_t>(m_rect.w));
    // Names the list m_line was last made from, so rows that share it are streamed without making
    // the line again; UINT32_MAX stands for none.
    std::uint32_t made = UINT32_MAX;
    bool streamed = false;
    for (int y = m_rect.y; y < m_rect.y + m_rect.h; ++y) {
        const std::uint32_t list = m_of[static_cast<std::size_t>(y - m_rect.y)];
        const std::vector<Run>& runs = m_lists[list].runs;
        const bool literal = std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.literal; });
        if (literal) {
            for (const Run& r : runs) {
                if (!r.literal) std::fill_n(Line(y, r.x0), r.x1 - r.x0, r.pixel);
            }
            continue;
        }
        if (list != made) {
            for (const Run& r : runs) std::fill_n(m_line.data() + (r.x0 - m_rect.x), r.x1 - r.x0, r.pixel);
            made = list;
        }
        BandCanvas::Stream(Line(y, m_rect.x), m_line.data(), m_rect.w);
        streamed = true;
    }
#if defined(__SSE2__)
    // Streaming stores are weakly ordered; the fence puts them before any store that follows the
    // band.
    if (streamed) _mm_sfence();
#endif
    m_canvas = nullptr;
}

// Four rows sharing list 0 get the same blend in turn: the first copies it to list 1 and is fresh,
// the next three match m_last and just move to list 1. The colours are mapped once, and list 0
// becomes free with its last row.
std::vector<RunCanvas::Run>& RunCanvas::Own(int y, const Change& c, bool& fresh) {
    std::uint32_t& of = m_of[static_cast<std::size_t>(y - m_rect.y)];
    const std::uint32_t from = of;
    const auto release = [this](std::uint32_t list) {
        if (--m_lists[list].rows > 0) return;
        m_free.push_back(list);
        if (m_last.from == list || m_last.to == list) m_last = Change{};
    };
    if (m_last.from == from && m_last.x0 == c.x0 && m_last.x1 == c.x1 && m_last.key == c.key) {
        fresh = false;
        of = m_last.to;
        ++m_lists[of].rows;
        release(from);
        return m_lists[of].runs;
    }
    fresh = true;
    if (m_lists[from].rows == 1) {
        // The caller is about to edit this list in place, so a remembered change that names it no
        // longer holds; a later row would otherwise take runs that were changed twice.
        if (m_last.from == from || m_last.to == from) m_last = Change{};
        return m_lists[from].runs;
    }
    const std::uint32_t to = Copy(from);
    m_lists[to].rows = 1;
    of = to;
    release(from);
    m_last = c;
    m_last.from = from;
    m_last.to = to;
    return m_lists[to].runs;
}

// Needs x at or right of the band's left edge, or the search would run off the front. One run 0 to
// 100 cut at 30 becomes 0 to 30 and 30 to 100, and gives 1; the band's right edge gives the size,
// as an end index.
std::size_t RunCanvas::CutAt(std::vector<Run>& runs, int x) const {
    if (x >= m_rect.x + m_rect.w) return runs.size();
    // Draws mostly go left to right: the run is looked for from the end.
    std::size_t i = runs.size() - 1;
    while (runs[i].x0 > x) --i;
    if (runs[i].x0 == x) return i;
    Run right = runs[i];
    right.x0 = x;
    runs[i].x1 = x;
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, right);
    return i + 1;
}

std::uint32_t RunCanvas::Copy(std::uint32_t from) {
    std::uint32_t to = 0;
    if (!m_free.empty()) {
        to = m_free.back();
        m_free.pop_back();
    } else {
        to = static_cast<std::uint32_t>(m_lists.size());
        m_lists.emplace_back();
    }
    // Lists are reached by index here because emplace_back may move them all.
    m_lists[to].runs = m_lists[from].runs;
    m_lists[to].rows = 0;
    return to;
}

void RunCanvas::Fill(const SDL_Rect& box, std::uint32_t pixel) {
    int x0 = box.x, x1 = box.x + box.w;
    if (!Columns(x0, x1)) return;
    ChangeRows(box.y, box.y + box.h, [&](int, int, std::vector<Run>&) {}, [&](std::vector<Run>& runs) {
        // The cut at x1 comes second and lies to the right of x0, so i stays valid. Colours under
        // the box are dropped without ever being written to the canvas.
        const std::size_t i = CutAt(runs, x0);
        const std::size_t end = CutAt(runs, x1);
        runs[i] = Run{x0, x1, pixel, false};
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, runs.begin() + static_cast<std::ptrdiff_t>(end));
    });
}

void RunCanvas::Write(const SDL_Rect& box) {
    int x0 = box.x, x1 = box.x + box.w;
    if (!Columns(x0, x1)) return;
    // Each row's pixels first, from the runs it has now; then the runs made the canvas's.
    ChangeRows(
        box.y, box.y + box.h,
        [&](int y0, int y1, std::vector<Run>& runs) {
            for (const Run& r : runs) {
                if (r.x1 <= x0 || r.literal) continue;
                if (r.x0 >= x1) break;
                const int from = std::max(r.x0, x0), to = std::min(r.x1, x1);
                for (int y = y0; y < y1; ++y) std::fill_n(Line(y, from), to - from, r.pixel);
            }
        },
        [&](std::vector<Run>& runs) { WriteRuns(runs, x0, x1); });
}

// The pixels must already be in the canvas, as the colours are lost here. With 0 to 30 and 50 to
// 100 literal, writing 30 to 50 leaves one literal run 0 to 100.
void RunCanvas::WriteRuns(std::vector<Run>& runs, int x0, int x1) const {
    const std::size_t i = CutAt(runs, x0);
    const std::size_t end = CutAt(runs, x1);
    // One literal run from the run before to the run after when they are literal too.
    const std::size_t from = i > 0 && runs[i - 1].literal ? i - 1 : i;
    const std::size_t to = end < runs.size() && runs[end].literal ? end + 1 : end;
    runs[from] = Run{runs[from].x0, runs[to - 1].x1, 0, true};
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(from) + 1, runs.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace engine::detail

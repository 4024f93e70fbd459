/*
 * Run sizes a grid of cells to the frame, then takes the commands from last to first. For each
 * one, Near gathers the cover boxes from later opaque draws and Subtract leaves the boxes still
 * seen, which decide between skipping, cutting and drawing whole. Only then may AddCover enter the
 * draw itself, since entered earlier it would hide itself. The member vectors are reused, so a Run
 * overwrites the results of the one before.
 */
#include "engine/render/detail/CoverCull.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr std::size_t kMaxPieces = 48;
constexpr int kCell = 128;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Strict comparisons: boxes that only share an edge, such as columns 0 to 9 and a box starting at
// x 10, don't meet.
bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What of p lies outside c, as up to four boxes (bands above and below, then left and right).
void Cut(const SDL_Rect& p, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
    // p and c must meet, or the side boxes get a negative height. With p {0,0,10,10} and c
    // {2,3,4,4}: above {0,0,10,3}, below {0,7,10,3}, left {0,3,2,4}, right {6,3,4,4}; none
    // overlap.
    const int top = std::max(p.y, c.y), bottom = std::min(p.y + p.h, c.y + c.h);
    if (c.y > p.y) out.push_back({p.x, p.y, p.w, c.y - p.y});
    if (c.y + c.h < p.y + p.h) out.push_back({p.x, c.y + c.h, p.w, p.y + p.h - (c.y + c.h)});
    if (c.x > p.x) out.push_back({p.x, top, c.x - p.x, bottom - top});
    if (c.x + c.w < p.x + p.w) out.push_back({c.x + c.w, top, p.x + p.w - (c.x + c.w), bottom - top});
}

}  // namespace

bool CoverCull::Subtract(const SDL_Rect& box, const std::vector<SDL_Rect>& cover, std::vector<SDL_Rect>& out,
                         std::vector<SDL_Rect>& scratch) {
    out.clear();
    if (Empty(box)) return true;
    out.push_back(box);
    for (const SDL_Rect& c : cover) {
        scratch.clear();
        bool changed = false;
        for (const SDL_Rect& p : out) {
            if (!Meets(p, c)) {
                scratch.push_back(p);
                continue;
            }
            changed = true;
            if (!Holds(c, p)) Cut(p, c, scratch);
        }
        if (!changed) continue;
        out.swap(scratch);
        if (out.empty()) return true;
        // out is only partly cut here, so the caller must not use it.
        if (out.size() > kMaxPieces) return false;
    }
    return true;
}

void CoverCull::Near(const SDL_Rect& r) {
    m_near.clear();
    // Stamps in m_seen equal to m_query mark boxes already taken from another cell. When the
    // counter wraps to 0, old stamps could match again, so they are reset and 0 stays reserved for
    // "not seen yet".
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_query = 1;
    }
    // The last pixel, not the edge past it, picks the last cell: x 0, w 128 stays in column 0.
    const int c0 = std::clamp(r.x / kCell, 0, m_columns - 1), c1 = std::clamp((r.x + r.w - 1) / kCell, 0, m_columns - 1);
    const int r0 = std::clamp(r.y / kCell, 0, m_rows - 1), r1 = std::clamp((r.y + r.h - 1) / kCell, 0, m_rows - 1);
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            for (const std::uint32_t i : m_cells[static_cast<std::size_t>(row * m_columns + col)]) {
                if (m_seen[i] == m_query) continue;
                m_seen[i] = m_query;
                if (Meets(m_cover[i], r)) m_near.push_back(m_cover[i]);
            }
        }
    }
}

void CoverCull::AddCover(const SDL_Rect& r) {
    if (Empty(r)) return;
    Near(r);
    for (const SDL_Rect& c : m_near) {
        // A box inside a single earlier one hides nothing new.
        if (Holds(c, r)) return;
    }
    const auto index = static_cast<std::uint32_t>(m_cover.size());
    m_cover.push_back(r);
    // Kept parallel to m_cover, as Near indexes both alike.
    m_seen.push_back(0);
    const int c0 = std::clamp(r.x / kCell, 0, m_columns - 1), c1 = std::clamp((r.x + r.w - 1) / kCell, 0, m_columns - 1);
    const int r0 = std::clamp(r.y / kCell, 0, m_rows - 1), r1 = std::clamp((r.y + r.h - 1) / kCell, 0, m_rows - 1);
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) m_cells[static_cast<std::size_t>(row * m_columns + col)].push_back(index);
    }
}

const std::vector<CoverCull::Shown>& CoverCull::Run(const std::vector<DrawCommand>& commands) {
    m_shown.assign(commands.size(), Shown{});
    m_pieces.clear();
    m_cover.clear();
    m_seen.clear();
    // The grid spans what the draws reach (all of it at or right of and below 0).
    int width = 1, height = 1;
    for (const DrawCommand& c : commands) {
        if (Empty(c.reach)) continue;
        width = std::max(width, c.reach.x + c.reach.w);
        height = std::max(height, c.reach.y + c.reach.h);
    }
    // Rounded up: a width of 300 takes 3 columns.
    m_columns = (width + kCell - 1) / kCell;
    m_rows = (height + kCell - 1) / kCell;
    m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
    // Emptied one by one, so the cells keep their storage between frames.
    for (auto& cell : m_cells) cell.clear();
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        Shown& shown = m_shown[i];
        if (Empty(c.reach)) {
            shown.skip = true;
            continue;
        }
        Near(c.reach);
        const bool whole = !Subtract(c.reach, m_near, m_left, m_scratch);
        if (!whole && m_left.empty()) {
            shown.skip = true;
        } else if (!whole && (c.kind == DrawCommand::Kind::Fill || c.kind == DrawCommand::Kind::Clear) &&
                   !(m_left.size() == 1 && Holds(m_left[0], c.reach))) {
            // A fill changes each pixel on its own: filling only what is still seen is the same.
            shown.first = static_cast<std::uint32_t>(m_pieces.size());
            // Pieces of later commands come first in m_pieces, because of the backward walk.
            shown.count = static_cast<std::uint32_t>(m_left.size());
            m_pieces.insert(m_pieces.end(), m_left.begin(), m_left.end());
        }
        if (c.opaque) AddCover(c.reach);
    }
    return m_shown;
}

}  // namespace engine::detail

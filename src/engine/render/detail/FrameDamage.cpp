/*
 * Compares two draw lists command by command and gathers the old and new reach of each pair that
 * differs into a few boxes. Add keeps the boxes from overlapping, so Find can sum their areas
 * without counting a pixel twice. Find then asks for a full redraw when that sum is too large or a
 * box would cut an image copy.
 */
#include "engine/render/detail/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {
namespace {

constexpr std::size_t kMaxBoxes = 8;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

// Strict comparisons: boxes that only share an edge do not meet, so x 0 with w 10 and x 10 stay
// apart.
bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameFRect(const SDL_FRect& a, const SDL_FRect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Adds r, merging boxes that meet, and at most kMaxBoxes (the pair that grows least merged first).
void Add(std::vector<SDL_Rect>& boxes, SDL_Rect r) {
    if (Empty(r)) return;
    // A merged box is larger and may meet one already passed, so the scan starts over after each
    // merge. When it ends, r meets none of the boxes left.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (Meets(*it, r)) {
                r = Union(*it, r);
                boxes.erase(it);
                merged = true;
                break;
            }
        }
    }
    boxes.push_back(r);
    while (boxes.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        // The boxes never overlap, so a union is at least as large as its two parts and grow is
        // never negative; -1 can mean that no pair was tried yet.
        long long best = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long long grow = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
                if (best < 0 || grow < best) best = grow, bi = i, bj = j;
            }
        }
        const SDL_Rect u = Union(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bi));
        // The union may meet other boxes, so it goes through Add again. Nine boxes are seven by
        // now and at most eight after it, which ends the recursion.
        Add(boxes, u);
    }
}

}  // namespace

bool FrameDamage::Same(const DrawCommand& a, const List& la, const DrawCommand& b, const List& lb) {
    if (a.kind != b.kind || a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip)) ||
        !SameRect(a.reach, b.reach) || a.opaque != b.opaque || !(a.color == b.color) || !SameFRect(a.dst, b.dst) ||
        a.hasSrc != b.hasSrc || (a.hasSrc && !SameRect(a.src, b.src)) || a.flipX != b.flipX ||
        a.degrees != b.degrees || a.texture != b.texture || a.count != b.count) {
        return false;
    }
    if (a.kind == DrawCommand::Kind::Triangles) {
        // The two lists may keep the same corners at different offsets, so first is not compared.
        // The counts are equal by now, so one length fits both.
        return std::memcmp(la.vertices.data() + a.first, lb.vertices.data() + b.first, a.count * sizeof(SDL_Vertex)) == 0;
    }
    if (a.kind == DrawCommand::Kind::Text) {
        const auto& s = a.style;
        const auto& t = b.style;
        return a.x == b.x && a.y == b.y && s.size == t.size && s.color == t.color && s.outline == t.outline &&
               s.outlineColor == t.outlineColor && s.align == t.align && la.texts[a.first] == lb.texts[b.first];
    }
    return true;
}

bool FrameDamage::Find(const List& before, const List& now, int width, int height, std::vector<SDL_Rect>& out) {
    out.clear();
    if (before.commands.size() != now.commands.size()) return false;
    for (std::size_t i = 0; i < now.commands.size(); ++i) {
        const DrawCommand& a = before.commands[i];
        const DrawCommand& b = now.commands[i];
        if (Same(a, before, b, now)) continue;
        // The old reach must be redrawn to remove what was there, the new one to show what is
        // there now.
        Add(out, a.reach);
        Add(out, b.reach);
    }
    long long area = 0;
    for (const SDL_Rect& r : out) area += Area(r);
    // On 1280 x 720, half is 460800 pixels: a sum of exactly that still passes, one pixel more
    // gives false.
    if (area * 2 > static_cast<long long>(width) * height) return false;
    // Unchanged copies count too, since a box that comes from another draw can cut across them.
    for (const DrawCommand& c : now.commands) {
        if (c.kind != DrawCommand::Kind::Copy && c.kind != DrawCommand::Kind::CopyRotated) continue;
        for (const SDL_Rect& r : out) {
            if (Meets(r, c.reach) && !Holds(r, c.reach)) return false;
        }
    }
    return true;
}

}  // namespace engine::detail

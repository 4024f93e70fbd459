/*
 * Turns draw commands into steps, each naming a command and either one band or the whole canvas.
 * Plan collects neighbouring commands that may be split in m_stretch, and AddStretch turns them
 * into steps and empties it. Commands keep their order within a band, so overlaps come out as
 * before. Each band has a range in m_loads of canvas pixels to fetch first.
 */
#include "engine/render/detail/BandOrder.h"

#include <algorithm>

namespace engine::detail {
namespace {

// A band holds about this many bytes of canvas.
constexpr int kBandBytes = 192 * 1024;
// A stretch whose draws reach fewer pixels than this is drawn whole: it stays in the cache as it is.
constexpr long long kBandedPixels = 256 * 1024;

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

// A width of 1080 gives 196608 / 4320 = 45 rows; widths beyond 6144 stay at 8.
int BandOrder::Rows(int width) { return std::max(8, kBandBytes / (4 * std::max(width, 1))); }

const std::vector<BandOrder::Step>& BandOrder::Plan(const std::vector<DrawCommand>& commands,
                                                    const std::vector<CoverCull::Shown>& shown,
                                                    const std::vector<SDL_Rect>& pieces,
                                                    const std::vector<std::uint8_t>& splits, int width, int height) {
    m_steps.clear();
    m_bands.clear();
    m_loads.clear();
    m_stretch.clear();
    // shown and splits are indexed like commands and must be at least as long.
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        if (shown[i].skip) continue;
        if (splits[i] && width > 0) {
            m_stretch.push_back(i);
            continue;
        }
        // The draws gathered so far come before this one, so they are laid out first.
        AddStretch(commands, shown, pieces, width, height);
        m_steps.push_back(Step{i, kWhole});
    }
    AddStretch(commands, shown, pieces, width, height);
    return m_steps;
}

void BandOrder::AddStretch(const std::vector<DrawCommand>& commands, const std::vector<CoverCull::Shown>& shown,
                           const std::vector<SDL_Rect>& pieces, int width, int height) {
    long long pixels = 0;
    int left = width, top = height, right = 0, bottom = 0;
    for (const std::uint32_t i : m_stretch) {
        const SDL_Rect& r = commands[i].reach;
        pixels += static_cast<long long>(r.w) * r.h;
        left = std::min(left, r.x), top = std::min(top, r.y);
        right = std::max(right, r.x + r.w), bottom = std::max(bottom, r.y + r.h);
    }
    // Overlaps count each time: two draws of 400x400 make 320000 pixels and are banded.
    if (m_stretch.size() < 2 || pixels < kBandedPixels) {
        for (const std::uint32_t i : m_stretch) m_steps.push_back(Step{i, kWhole});
        m_stretch.clear();
        return;
    }
    const int rows = Rows(width);
    // The last band may be shorter: 100 rows in bands of 45 start at 0, 45 and 90, the last 10
    // high.
    for (int y = std::max(top, 0); y < std::min(bottom, height); y += rows) {
        Band band;
        band.rect = Meet(SDL_Rect{left, y, right - left, std::min(rows, height - y)}, SDL_Rect{0, 0, width, height});
        const auto index = static_cast<std::uint32_t>(m_bands.size());
        m_cover.clear();
        for (const std::uint32_t i : m_stretch) {
            const DrawCommand& c = commands[i];
            if (Meet(c.reach, band.rect).w <= 0) continue;
            m_steps.push_back(Step{i, index});
            // A draw that is not opaque needs what lies beneath, so it covers nothing. An opaque
            // one counts wherever it comes in the order, since it overwrites whatever was there.
            if (!c.opaque) continue;
            // What an opaque draw writes: its pieces when cut, else all its reach.
            if (shown[i].count == 0) m_cover.push_back(Meet(c.reach, band.rect));
            for (std::uint32_t k = 0; k < shown[i].count; ++k) {
                const SDL_Rect p = Meet(pieces[shown[i].first + k], band.rect);
                if (p.w > 0) m_cover.push_back(p);
            }
        }
        band.first = static_cast<std::uint32_t>(m_loads.size());
        if (CoverCull::Subtract(band.rect, m_cover, m_left, m_scratch)) {
            m_loads.insert(m_loads.end(), m_left.begin(), m_left.end());
        } else {
            // Loading more than needed costs copying but leaves the picture the same.
            m_loads.push_back(band.rect);  // too many pieces: all of it
        }
        band.count = static_cast<std::uint32_t>(m_loads.size()) - band.first;
        m_bands.push_back(band);
    }
    m_stretch.clear();
}

}  // namespace engine::detail

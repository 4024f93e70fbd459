#pragma once
// Blended fills of a 32-bit ARGB canvas in memory, pixel for pixel as SDL's software renderer blends
// them, several times faster. Each channel of a blended pixel depends only on that channel before
// and the fill's colour, so the renderer itself blends one pixel of every channel value once per
// colour (a table of 4 x 256) and the fill looks each pixel up. Internal to the engine.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/detail/AffineBlend.h"
#include "engine/render/detail/RunCanvas.h"

namespace engine::detail {

class FillBlender {
public:
    FillBlender();
    ~FillBlender();
    FillBlender(const FillBlender&) = delete;
    FillBlender& operator=(const FillBlender&) = delete;

    // Blends color over rect (already within target) as SDL_BLENDMODE_BLEND does. False when it
    // cannot (another pixel format, no table): the caller fills through SDL. With runs (a band of
    // target begun, holding rect), the band's runs are blended.
    bool Fill(SDL_Surface* target, const SDL_Rect& rect, Color color, RunCanvas* runs = nullptr);
    // Whether Fill can blend color (its table made when it is not yet).
    bool Takes(Color color) { return TableFor(color) != nullptr; }

    // Blends triangles of one colour each (corners v, a blended SDL_RenderGeometry of three vertices
    // each; their alphas may differ) within clip as SDL's software renderer does: their pixels by
    // SDL's edge rule, each blended as SDL blits a triangle's scratch surface over the canvas. Takes
    // the first of count triangles until one it cannot draw (corners of more than one colour, far
    // outside the canvas, another pixel format) and gives how many it took: the caller draws that
    // one through SDL. With runs (a band of target begun, holding clip), the band's runs are blended.
    std::uint32_t Triangles(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v, std::uint32_t count,
                            RunCanvas* runs = nullptr);

    // color blended within clip over all but the disk of radius inner around (cx, cy), its alpha
    // rising from 0 at inner to color's at outer (target 32-bit ARGB in memory; false when it is
    // not). Each pixel by its centre's distance, every channel as v + (c - v) a / 255 (v
    // (255 - a) / 255 rounded down, plus c a / 255 rounded). With runs (a band of target begun,
    // holding clip), the band's runs are blended.
    static bool AroundDisk(SDL_Surface* target, const SDL_Rect& clip, float cx, float cy, float inner, float outer, Color color,
                           RunCanvas* runs = nullptr);

private:
    struct Table {
        std::array<std::uint8_t, 4 * 256> after{};  // a, r, g, b: the value after, by the value before
        bool linear = false;  // after = keep * before / 255 + add's byte of the channel, for every value
        std::uint16_t keep = 0;
        std::uint32_t add = 0;  // as a pixel
        bool affine = false;    // blit tables: after = (m * before + q) >> 8 for every value, in blend
        AffineBlend blend;
    };
    // The table of a fill of color, or of a blit of a pixel of color (blit).
    const Table* TableFor(Color color, bool blit = false);
    // The blit tables of a pixel of that colour at each alpha (256), or null; in blends, their
    // blends by alpha when every one is affine, else null.
    const Table* AlphaTables(SDL_Color color, const AffineBlend*& blends);
    struct Stepped;
    struct Raster;
    // r made ready from the corners v within clip (an empty box: nothing to draw); false when SDL is
    // to draw it.
    bool Prepare(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v, Raster& r);
    // The run from lo to hi (from the box's left) of r's row y at line, each pixel at its own alpha.
    static void BlendAlphas(const Raster& r, int y, std::uint32_t* line, long long lo, long long hi);
    // n pixels of a row looked up in table.
    static void LookUp(std::uint32_t* row, int n, const Table& table);
    // One pixel looked up in table.
    static std::uint32_t Mapped(std::uint32_t p, const Table& table);
    // Row y of target from x0 to x1 (excluded) through table, in runs when given.
    static void Through(SDL_Surface* target, RunCanvas* runs, int y, int x0, int x1, const Table& table);

    SDL_Surface* m_probe = nullptr;
    SDL_Renderer* m_probeRenderer = nullptr;
    bool m_failed = false;
    bool m_holding = false;  // tables are not dropped while set
    SDL_Surface* m_source = nullptr;  // a row of one colour blitted over the probe
    std::unordered_map<std::uint64_t, Table> m_tables;
    struct AlphaSet {
        std::vector<Table> tables;
        std::vector<AffineBlend> blends;  // empty unless every table is affine
    };
    std::unordered_map<std::uint32_t, AlphaSet> m_alphaTables;  // by colour
    std::vector<Raster> m_rasters;
    struct Span {
        int x0, x1;  // x1 excluded
        std::uint32_t raster;
    };
    std::vector<std::uint32_t> m_starts;  // rasters by their first row
    std::vector<std::uint32_t> m_active;  // rasters of the row, in order
    std::vector<Span> m_spans;            // the row's runs, in the rasters' order
    // Row y's runs (m_spans) blended, in runs when given.
    void BlendSpans(SDL_Surface* target, RunCanvas* runs, int y);
    // The pixels of row y that spans blend each at its own alpha, written from runs into the canvas.
    void WriteAlphaRuns(RunCanvas& runs, int y, const std::vector<Span>& spans);
    std::vector<std::pair<int, int>> m_alphaSpans;
};

}  // namespace engine::detail

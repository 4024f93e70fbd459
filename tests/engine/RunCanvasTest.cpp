// Rows kept as runs (shared by rows alike) against the same fills, blends and draws made pixel by
// pixel: after every random sequence each pixel is the same.
#include "engine/render/detail/RunCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

std::uint32_t* At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch) + x;
}

// Two blends of every pixel alike, each named by its own key.
std::uint32_t Darker(std::uint32_t p) { return (p >> 1) & 0x7f7f7f7fu; }
std::uint32_t Mixed(std::uint32_t p) { return p * 2654435761u + 0x01020304u; }
const int kDarker = 0, kMixed = 0;  // their keys

}  // namespace

TEST(RunCanvas, FillsBlendsAndWritesAsPixelByPixel) {
    constexpr int kW = 61, kH = 37;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(canvas, nullptr);
    std::mt19937 rng(5);
    engine::detail::RunCanvas runs;
    // A band of the whole canvas and one of some rows of it (rows outside stay as they are).
    for (const SDL_Rect band : {SDL_Rect{0, 0, kW, kH}, SDL_Rect{0, 9, kW, 17}}) {
        for (int round = 0; round < 60; ++round) {
            std::vector<std::uint32_t> want(static_cast<std::size_t>(kW) * kH);
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) want[static_cast<std::size_t>(y) * kW + x] = *At(canvas, x, y) = rng();
            }
            const auto in = [&](int x, int y) {
                return x >= band.x && x < band.x + band.w && y >= band.y && y < band.y + band.h;
            };
            const auto each = [&](const SDL_Rect& box, auto&& f) {
                for (int y = box.y; y < box.y + box.h; ++y) {
                    for (int x = box.x; x < box.x + box.w; ++x) {
                        if (in(x, y)) f(want[static_cast<std::size_t>(y) * kW + x], x, y);
                    }
                }
            };
            const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
            runs.Begin(canvas, band);
            for (int op = 0; op < 40; ++op) {
                // Boxes over the band's edges too; tall ones over many rows that share their runs.
                const SDL_Rect box{pick(-5, kW), pick(-5, kH), pick(1, kW), pick(0, 3) == 0 ? pick(10, kH) : pick(1, 4)};
                const bool dark = pick(0, 1) == 0;
                const auto map = [dark](std::uint32_t p) { return dark ? Darker(p) : Mixed(p); };
                const auto rows = [&](std::uint32_t* p, int n) {
                    for (int i = 0; i < n; ++i) p[i] = map(p[i]);
                };
                const void* key = dark ? &kDarker : &kMixed;
                runs.NextDraw();
                switch (pick(0, 4)) {
                    case 0: {
                        const std::uint32_t pixel = pick(0, 2) == 0 ? 0xff102030u : rng();
                        runs.Fill(box, pixel);
                        each(box, [&](std::uint32_t& p, int, int) { p = pixel; });
                        break;
                    }
                    case 1: {
                        // A draw of its own: its box written first, then changed in the canvas.
                        runs.Write(box);
                        const std::uint32_t ink = rng();
                        each(box, [&](std::uint32_t& p, int x, int y) {
                            if ((x + y) % 3 == 0) p = *At(canvas, x, y) = ink;
                        });
                        break;
                    }
                    case 2:
                        runs.Blend(box, map, rows);
                        each(box, [&](std::uint32_t& p, int, int) { p = map(p); });
                        break;
                    default: {
                        // A blend a row at a time, as triangles' runs are: straight down, or slanting.
                        const int slant = pick(-2, 2);
                        for (int y = box.y; y < box.y + box.h; ++y) {
                            const SDL_Rect row{box.x + slant * (y - box.y) / 2, y, box.w, 1};
                            if (y >= band.y && y < band.y + band.h) runs.Blend(y, row.x, row.x + row.w, key, map, rows);
                            each(row, [&](std::uint32_t& p, int, int) { p = map(p); });
                        }
                        break;
                    }
                }
            }
            runs.End();
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    ASSERT_EQ(*At(canvas, x, y), want[static_cast<std::size_t>(y) * kW + x])
                        << "pixel " << x << ", " << y << " in round " << round << " of the band at row " << band.y;
                }
            }
        }
    }
    SDL_FreeSurface(canvas);
}

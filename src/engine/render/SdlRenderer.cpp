#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/StandInCaption.h"
#include "engine/render/detail/BandCanvas.h"
#include "engine/render/detail/BandOrder.h"
#include "engine/render/detail/CoverCull.h"
#include "engine/render/detail/FillBlender.h"
#include "engine/render/detail/FrameDamage.h"
#include "engine/render/detail/PlaceholderLook.h"
#include "engine/render/detail/RunCanvas.h"
#include "engine/render/detail/TextBlender.h"

namespace engine {
namespace {

using detail::DrawCommand;

SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

void SetColor(SDL_Renderer* r, Color c) {
    // An opaque colour blends to itself: written without blending, the same pixels come many times
    // faster from the software renderer.
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

SDL_Texture* Tinted(SDL_Texture* texture, Color tint) {
    if (texture) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
    }
    return texture;
}

// Nothing of r can show within the clip (the canvas when there is none): wholly outside, or not a
// box at all (NaN).
bool Outside(const Rect& r, const std::vector<SDL_Rect>& clips, int width, int height) {
    const SDL_Rect area = clips.empty() ? SDL_Rect{0, 0, width, height} : clips.back();
    return !(r.x < static_cast<float>(area.x + area.w) && r.x + r.w > static_cast<float>(area.x) &&
             r.y < static_cast<float>(area.y + area.h) && r.y + r.h > static_cast<float>(area.y));
}

// A float as SDL's software renderer makes it whole (toward zero), kept within int's range.
int Whole(float v) {
    constexpr float kLimit = 1 << 30;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// A copy of texture over dst, tinted (its reach is the caller's).
DrawCommand CopyOf(DrawCommand::Kind kind, SDL_Texture* texture, Color tint, const SDL_FRect& dst) {
    DrawCommand c;
    c.kind = kind;
    c.texture = texture;
    c.color = tint;
    c.dst = dst;
    return c;
}

// Two triangles in a row that make an upright box (SDL may fill those as a rectangle when they
// come together): such geometry goes to SDL as it is.
bool HasBoxPair(const SDL_Vertex* v, std::uint32_t count) {
    for (std::uint32_t t = 0; t + 6 <= count; t += 3) {
        float xs[2], ys[2];
        int nx = 0, ny = 0;
        bool box = true;
        for (std::uint32_t k = t; k < t + 6 && box; ++k) {
            const float x = v[k].position.x, y = v[k].position.y;
            if (!(nx > 0 && xs[0] == x) && !(nx > 1 && xs[1] == x)) box = nx < 2 && ((xs[nx++] = x), true);
            if (box && !(ny > 0 && ys[0] == y) && !(ny > 1 && ys[1] == y)) box = ny < 2 && ((ys[ny++] = y), true);
        }
        if (box) return true;
    }
    return false;
}

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// Asks for box's memory (within the canvas) to be brought into the cache to be written, all at
// once: its draws then find it there instead of missing a line at a time.
void Prefetch(const SDL_Surface* canvas, const SDL_Rect& box) {
    for (int y = box.y; y < box.y + box.h; ++y) {
        const auto* row = static_cast<const char*>(canvas->pixels) + static_cast<std::size_t>(y) * canvas->pitch;
        for (int at = box.x * 4; at < (box.x + box.w) * 4; at += 64) __builtin_prefetch(row + at, 1, 3);
    }
}

// Whether a list on a canvas in memory gains from being drawn by rows (kept as runs, or cut to
// bands of rows): images and triangles pass over more than half the canvas. Fills, clears and texts
// are drawn band by band in any case (detail/BandOrder). cuttable: whether it may be cut to bands of
// kBandRows (a stretched or turned image that a band's edge would cut is sampled differently by SDL).
constexpr int kBandRows = 128;
bool ByRows(const std::vector<DrawCommand>& commands, int width, int height, bool& cuttable) {
    long long reached = 0;
    cuttable = height > kBandRows;
    for (const DrawCommand& c : commands) {
        const bool image = c.kind == DrawCommand::Kind::Copy || c.kind == DrawCommand::Kind::CopyRotated;
        if (image && c.reach.w > 0 && c.reach.y / kBandRows != (c.reach.y + c.reach.h - 1) / kBandRows) cuttable = false;
        if (image || c.kind == DrawCommand::Kind::Triangles || c.kind == DrawCommand::Kind::AroundDisk)
            reached += static_cast<long long>(std::max(c.reach.w, 0)) * std::max(c.reach.h, 0);
    }
    return reached > static_cast<long long>(width) * height / 2;
}

}  // namespace

SdlRenderer::SdlRenderer(int width, int height)
    : m_width(width), m_height(height), m_useList(Config::GetInt("render.draw_list", 1) != 0),
      m_cull(std::make_unique<detail::CoverCull>()), m_blender(std::make_unique<detail::FillBlender>()),
      m_bands(std::make_unique<detail::BandOrder>()), m_bandCanvas(std::make_unique<detail::BandCanvas>()),
      m_textBlender(std::make_unique<detail::TextBlender>()), m_runs(std::make_unique<detail::RunCanvas>()) {}

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    Detach();
    m_sdl = renderer;
    m_texts = std::make_unique<TextCache>(m_fonts, renderer);
}

void SdlRenderer::Detach() {
    m_commands.clear();
    m_lastValid = false;
    m_texts.reset();
    m_sprites.DropTextures();
    m_sdl = nullptr;
}

void SdlRenderer::SetDrawing(bool drawing) {
    m_drawing = drawing;
    m_commands.clear();
    m_vertices.clear();
    m_textLines.clear();
    if (drawing) {
        m_clips.clear();
        ApplyClip();
        if (m_sdl) SDL_RenderSetClipRect(m_sdl, nullptr);
        m_sdlClipped = false;
    }
}

SDL_Rect SdlRenderer::Area() const { return m_clips.empty() ? SDL_Rect{0, 0, m_width, m_height} : m_clips.back(); }

SDL_Rect SdlRenderer::Reach(float x0, float y0, float x1, float y1, int pad) const {
    if (!(x0 <= x1) || !(y0 <= y1)) return SDL_Rect{0, 0, 0, 0};
    const int ix0 = Whole(std::floor(x0)) - pad, iy0 = Whole(std::floor(y0)) - pad;
    const int ix1 = Whole(std::ceil(x1)) + pad, iy1 = Whole(std::ceil(y1)) + pad;
    return Meet(SDL_Rect{ix0, iy0, ix1 - ix0, iy1 - iy0}, Area());
}

void SdlRenderer::Emit(DrawCommand& c) {
    c.clipped = !m_clips.empty();
    if (c.clipped) c.clip = m_clips.back();
    if (m_useList) {
        m_commands.push_back(c);
    } else {
        m_lastValid = false;  // the canvas no longer holds the last list's frame
        m_drewDirect = true;
        Execute(c, nullptr, 0);
    }
}

void SdlRenderer::SetSdlClip(const DrawCommand& c) {
    if (c.clipped == m_sdlClipped && (!c.clipped || SDL_RectEquals(&c.clip, &m_sdlClip))) return;
    SDL_RenderSetClipRect(m_sdl, c.clipped ? &c.clip : nullptr);
    m_sdlClipped = c.clipped;
    m_sdlClip = c.clip;
}

void SdlRenderer::FlushDraws() {
    m_change = m_drewDirect ? Change::Whole : Change::None;
    m_drewDirect = false;
    if (m_commands.empty() || !m_sdl) return;
    m_counts = ListCounts{m_commands.size(), 0, 0, 0, false};
    m_change = Change::Whole;
    // A kept canvas still holds the last list's frame: only where this list differs is drawn.
    SDL_Surface* canvas = CanvasSurface();
    const bool kept = KeepsCanvas();
    const detail::FrameDamage::List before{m_lastCommands, m_lastVertices, m_lastTexts};
    const detail::FrameDamage::List now{m_commands, m_vertices, m_textLines};
    if (kept && m_lastValid && detail::FrameDamage::Find(before, now, m_width, m_height, m_damage)) {
        m_counts.partial = true;
        m_change = m_damage.empty() ? Change::None : Change::Boxes;
        for (const SDL_Rect& box : m_damage) DrawWithin(box);
    } else if (bool cuttable = false; canvas && ByRows(m_commands, m_width, m_height, cuttable) &&
                                      ((canvas->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(canvas)) || cuttable)) {
        m_inBands = m_counts.rowBands = true;
        if (canvas->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(canvas)) {
            // Kept as runs of one colour in each row, the canvas is read only where a draw asks for
            // its pixels, and written once, in each pixel's final colour, at the end.
            m_runs->Begin(canvas, SDL_Rect{0, 0, m_width, m_height});
            DrawAll(m_commands);
            SDL_RenderFlush(m_sdl);
            m_runs->End();
        } else {
            // Layer over layer, each band stays in the cache while every draw passes over it.
            for (int y = 0; y < m_height; y += kBandRows) {
                const SDL_Rect band{0, y, m_width, std::min(kBandRows, m_height - y)};
                Prefetch(canvas, band);
                DrawWithin(band);
            }
        }
        m_inBands = false;
    } else {
        DrawAll(m_commands);
    }
    m_textBlender->EndFrame();
    m_lastValid = kept;
    m_lastCommands.swap(m_commands);
    m_lastVertices.swap(m_vertices);
    m_lastTexts.swap(m_textLines);
    m_commands.clear();
    m_vertices.clear();
    m_textLines.clear();
}

void SdlRenderer::DrawWithin(const SDL_Rect& box) {
    m_within.clear();
    for (DrawCommand c : m_commands) {
        c.reach = Meet(c.reach, box);
        if (c.reach.w <= 0) continue;
        // Cut to the box; a clear without a clip becomes a fill of the box.
        c.clip = c.clipped ? Meet(c.clip, box) : box;
        c.clipped = true;
        m_within.push_back(c);
    }
    DrawAll(m_within);
}

void SdlRenderer::DrawAll(const std::vector<DrawCommand>& commands) {
    const auto& shown = m_cull->Run(commands);
    const auto& pieces = m_cull->Pieces();
    // A canvas in memory is drawn band by band where the draws allow it (detail/BandOrder), unless
    // the whole list is cut to bands of rows already.
    SDL_Surface* canvas = CanvasSurface();
    const bool banding = !m_inBands && canvas && canvas->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(canvas);
    m_splits.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        m_counts.skipped += shown[i].skip ? 1 : 0;
        m_counts.cut += !shown[i].skip && shown[i].count ? 1 : 0;
        m_splits[i] = banding && !shown[i].skip && Splits(commands[i]) ? 1 : 0;
    }
    using detail::BandOrder;
    const auto& steps = m_bands->Plan(commands, shown, pieces, m_splits, banding ? m_width : 0, m_height);
    std::uint32_t open = BandOrder::kWhole;
    SDL_Surface* buffer = nullptr;
    for (const BandOrder::Step& step : steps) {
        const DrawCommand& c = commands[step.command];
        const detail::CoverCull::Shown& s = shown[step.command];
        if (step.band != open) {
            if (buffer) m_bandCanvas->End();
            buffer = nullptr;
            open = step.band;
            if (open != BandOrder::kWhole) {
                SDL_RenderFlush(m_sdl);
                const BandOrder::Band& band = m_bands->Bands()[open];
                buffer = m_bandCanvas->Begin(canvas, band.rect, BandOrder::Rows(m_width), m_bands->Loads().data() + band.first,
                                             band.count);
            }
        }
        if (step.band == BandOrder::kWhole) {
            Execute(c, s.count ? &pieces[s.first] : nullptr, s.count);
            continue;
        }
        // The draw cut to its band; in the band's buffer (or, without one, on the canvas).
        const SDL_Rect& rect = m_bands->Bands()[open].rect;
        DrawCommand b = c;
        b.reach = Meet(c.reach, rect);
        b.clip = c.clipped ? Meet(c.clip, rect) : rect;
        b.clipped = true;
        m_bandPieces.clear();
        for (std::uint32_t k = 0; k < s.count; ++k) {
            const SDL_Rect piece = Meet(pieces[s.first + k], rect);
            if (piece.w > 0) m_bandPieces.push_back(piece);
        }
        if (b.reach.w <= 0 || (s.count && m_bandPieces.empty())) continue;
        const auto n = static_cast<std::uint32_t>(m_bandPieces.size());
        if (buffer) {
            ++m_counts.banded;
            ExecuteInBand(b, n ? m_bandPieces.data() : nullptr, n, buffer, rect.y);
        } else {
            Execute(b, n ? m_bandPieces.data() : nullptr, n);
        }
    }
    if (buffer) m_bandCanvas->End();
}

bool SdlRenderer::Runs(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Clear:
            return true;
        case DrawCommand::Kind::Fill:
            return c.color.a == 255 || m_blender->Takes(c.color);
        case DrawCommand::Kind::Triangles:
            return !HasBoxPair(m_vertices.data() + c.first, c.count);  // each other one asks for its own box
        case DrawCommand::Kind::AroundDisk:
            return true;
        default:
            return false;
    }
}

void SdlRenderer::Execute(const DrawCommand& c, const SDL_Rect* pieces, std::uint32_t count) {
    SetSdlClip(c);
    // In a band kept as runs: SDL's draws so far are in the canvas before the runs change it, and
    // what SDL or a copy of its own draws next finds its pixels there.
    detail::RunCanvas* runs = m_runs->Active() ? m_runs.get() : nullptr;
    if (runs) {
        SDL_RenderFlush(m_sdl);
        runs->NextDraw();
        if (!Runs(c)) runs->Write(c.reach);
    }
    switch (c.kind) {
        case DrawCommand::Kind::Clear:
        case DrawCommand::Kind::Fill: {
            const bool clear = c.kind == DrawCommand::Kind::Clear;
            if (clear) {
                SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_sdl, c.color.r, c.color.g, c.color.b, c.color.a);
            } else {
                SetColor(m_sdl, c.color);
            }
            if (SDL_Surface* canvas = m_useList ? CanvasSurface() : nullptr) {
                // Straight into the canvas, after what SDL still holds of the frame, as SDL's software
                // renderer fills it (each box is already within the clip and the canvas).
                SDL_RenderFlush(m_sdl);
                const SDL_Rect* boxes = pieces ? pieces : &c.reach;
                const std::uint32_t n = pieces ? count : 1;
                bool done = true;
                if (clear || c.color.a == 255) {
                    SDL_SetClipRect(canvas, nullptr);  // SDL's renderer leaves its last clip there
                    const Uint32 pixel = SDL_MapRGBA(canvas->format, c.color.r, c.color.g, c.color.b, c.color.a);
                    if (runs) {
                        for (std::uint32_t k = 0; k < n; ++k) runs->Fill(boxes[k], pixel);
                    } else if (clear && !m_inBands) {
                        for (std::uint32_t k = 0; k < n && done; ++k) done = SDL_FillRect(canvas, &boxes[k], pixel) == 0;
                    } else {
                        // Through the cache: SDL's own fill streams its stores past it, so that the
                        // blends that follow over the same pixels would read them back from memory.
                        for (std::uint32_t k = 0; k < n; ++k) detail::BandCanvas::Solid(canvas, boxes[k], pixel);
                    }
                } else {
                    for (std::uint32_t k = 0; k < n && done; ++k) done = m_blender->Fill(canvas, boxes[k], c.color, runs);
                }
                if (done) return;
            }
            if (pieces) {
                for (std::uint32_t k = 0; k < count; ++k) SDL_RenderFillRect(m_sdl, &pieces[k]);
            } else if (clear && !c.clipped) {
                SDL_RenderClear(m_sdl);
            } else if (clear) {
                SDL_RenderFillRect(m_sdl, &c.clip);
            } else {
                // The whole pixels of its reach, as SDL's software renderer fills it: a GPU fills by
                // pixel centres, which would reach past the box kept for the frame's damage and cover.
                SDL_RenderFillRect(m_sdl, &c.reach);
            }
            return;
        }
        case DrawCommand::Kind::Copy:
            Tinted(c.texture, c.color);
            SDL_RenderCopyF(m_sdl, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            return;
        case DrawCommand::Kind::CopyRotated:
            Tinted(c.texture, c.color);
            SDL_RenderCopyExF(m_sdl, c.texture, nullptr, &c.dst, c.degrees, nullptr,
                              c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            return;
        case DrawCommand::Kind::Triangles: {
            SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
            const SDL_Vertex* v = m_vertices.data() + c.first;
            SDL_Surface* canvas = m_useList ? CanvasSurface() : nullptr;
            if (!canvas || HasBoxPair(v, c.count)) {
                SDL_RenderGeometry(m_sdl, nullptr, v, static_cast<int>(c.count), nullptr, 0);
                return;
            }
            // Runs of those of one colour straight into the canvas, each other one through SDL.
            const SDL_Rect clip = c.clipped ? c.clip : SDL_Rect{0, 0, m_width, m_height};
            for (std::uint32_t t = 0; t + 3 <= c.count;) {
                SDL_RenderFlush(m_sdl);
                t += 3 * m_blender->Triangles(canvas, clip, v + t, (c.count - t) / 3, runs);
                if (t + 3 > c.count) break;
                if (runs) runs->Write(c.reach);
                SDL_RenderGeometry(m_sdl, nullptr, v + t, 3, nullptr, 0);
                t += 3;
            }
            return;
        }
        case DrawCommand::Kind::AroundDisk: {
            // The engine's own in either way of drawing, after what SDL holds of the frame.
            SDL_RenderFlush(m_sdl);
            const SDL_Rect clip = c.clipped ? c.clip : SDL_Rect{0, 0, m_width, m_height};
            detail::FillBlender::AroundDisk(CanvasSurface(), clip, c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.color, runs);
            return;
        }
        case DrawCommand::Kind::Text: {
            if (!m_texts) return;
            SDL_Surface* canvas = m_useList ? CanvasSurface() : nullptr;
            if (!canvas) {
                m_texts->Draw(m_textLines[c.first], c.x, c.y, c.style);
                return;
            }
            // Lines of white pixels straight into the canvas, as SDL copies them; others through SDL.
            const SDL_Rect clip = c.clipped ? c.clip : SDL_Rect{0, 0, m_width, m_height};
            m_texts->Lines(m_textLines[c.first], c.x, c.y, c.style, [&](const TextCache::Line& l) {
                SDL_RenderFlush(m_sdl);
                if (!l.image || !m_textBlender->Copy(canvas, 0, clip, l.image, l.x, l.y, l.tint)) m_texts->Copy(l);
            });
            return;
        }
    }
}

void SdlRenderer::Clear(Color color) {
    if (!Drawing()) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = color;
    c.reach = Area();
    c.opaque = true;
    Emit(c);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    // Fully transparent (blended) or out of sight: nothing changes on the canvas.
    if (!Drawing() || rect.w <= 0 || rect.h <= 0 || color.a == 0 || Outside(rect, m_clips, m_width, m_height)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = color;
    c.dst = ToSdl(rect);
    // The pixels SDL's software renderer fills: corner and size each made whole, at least one.
    const SDL_Rect whole{Whole(rect.x), Whole(rect.y), std::max(Whole(rect.w), 1), std::max(Whole(rect.h), 1)};
    c.reach = Meet(whole, Area());
    c.opaque = color.a == 255;
    if (m_useList && c.reach.w <= 0) return;
    Emit(c);
}

void SdlRenderer::DrawRect(const Rect& rect, Color color, float thickness) {
    if (!Drawing() || rect.w <= 0 || rect.h <= 0 || thickness <= 0 || color.a == 0) return;
    // The sides meet on the whole pixels FillRect gives the same rectangle, each side's corner and
    // size made whole from those edges: made whole one by one, they missed each other by a pixel.
    const int x0 = Whole(rect.x), y0 = Whole(rect.y);
    const int w = std::max(Whole(rect.w), 1), h = std::max(Whole(rect.h), 1);
    const int t = std::clamp(Whole(thickness), 1, std::max(std::min(w, h) / 2, 1));
    const auto side = [&](int x, int y, int sw, int sh) {
        if (sw > 0 && sh > 0)
            FillRect({static_cast<float>(x), static_cast<float>(y), static_cast<float>(sw), static_cast<float>(sh)}, color);
    };
    side(x0, y0, w, t);
    side(x0, y0 + h - t, w, std::min(t, h - t));
    side(x0, y0 + t, t, h - 2 * t);
    side(x0 + w - t, y0 + t, std::min(t, w - t), h - 2 * t);
}

void SdlRenderer::DrawSprite(std::string_view name, const Rect& dst, Color tint) {
    // Textures blend, so a tint of alpha 0 shows nothing, nor does the placeholder in its place.
    if (!Drawing() || dst.w <= 0 || dst.h <= 0 || tint.a == 0 || Outside(dst, m_clips, m_width, m_height)) return;
    if (SDL_Texture* texture = m_sprites.Texture(name, m_sdl)) {
        DrawCommand c = CopyOf(DrawCommand::Kind::Copy, texture, tint, ToSdl(dst));
        c.reach = Reach(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 1);
        Emit(c);
        return;
    }
    DrawPlaceholder(name, dst, tint);
}

void SdlRenderer::DrawSpriteRotated(std::string_view name, const Rect& dst, float degrees, bool flipX, Color tint) {
    if (!Drawing() || dst.w <= 0 || dst.h <= 0 || !std::isfinite(degrees) || tint.a == 0) return;
    if (SDL_Texture* texture = m_sprites.Texture(name, m_sdl)) {
        DrawCommand c = CopyOf(DrawCommand::Kind::CopyRotated, texture, tint, ToSdl(dst));
        c.degrees = -degrees;  // SDL turns clockwise on a y-down canvas
        c.flipX = flipX;
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, half = std::hypot(dst.w, dst.h) / 2;
        c.reach = Reach(cx - half, cy - half, cx + half, cy + half, 2);
        Emit(c);
        return;
    }
    if (std::fmod(degrees, 360.0f) == 0) {
        DrawPlaceholder(name, dst, tint);
        return;
    }
    // A turned box in the placeholder's colours, with an edge (and the name upright in the middle
    // when names are shown).
    const bool named = detail::ShowPlaceholderNames();
    const Color fill = named ? detail::NamedBoxFill(tint) : detail::PlaceholderFill(name, tint);
    const Color edgeColor = named ? detail::NamedBoxEdge(tint) : detail::PlaceholderEdge(fill);
    const float edge = std::max(1.0f, std::min(dst.w, dst.h) / 40);
    FillRotated(dst, degrees, edgeColor);
    FillRotated({dst.x + edge, dst.y + edge, dst.w - 2 * edge, dst.h - 2 * edge}, degrees, fill);
    if (!named) return;
    TextStyle style;
    style.size = std::clamp(std::min(dst.w, dst.h) * 0.3f, 8.0f, 48.0f);
    style.color = detail::NamedBoxText(tint);
    style.align = TextAlign::Center;
    const Size s = MeasureText(name, style);
    DrawText(name, dst.x + dst.w / 2, dst.y + (dst.h - s.h) / 2, style);
}

void SdlRenderer::DrawSlicedSprite(std::string_view name, const Rect& dst, const SpriteBorder& border, Color tint,
                                   float borderScale) {
    if (!Drawing() || dst.w <= 0 || dst.h <= 0 || tint.a == 0 || Outside(dst, m_clips, m_width, m_height)) return;
    SDL_Texture* texture = m_sprites.Texture(name, m_sdl);
    const auto size = m_sprites.ImageSize(name);
    if (!texture || !size || border.Empty()) {
        DrawSprite(name, dst, tint);
        return;
    }
    const float scale = std::isfinite(borderScale) && borderScale > 0 ? borderScale : 1;
    // Source edges within the image, destination edges within dst; a border wider than its side
    // is shrunk so that the two ends meet.
    const auto cuts = [](float length, float a, float b) {
        a = std::max(a, 0.0f), b = std::max(b, 0.0f);
        if (a + b > length && a + b > 0) {
            const float k = length / (a + b);
            a *= k, b *= k;
        }
        return std::array<float, 4>{0, a, length - b, length};
    };
    const auto sx = cuts(size->w, border.left, border.right);
    const auto sy = cuts(size->h, border.top, border.bottom);
    const auto dx = cuts(dst.w, border.left * scale, border.right * scale);
    const auto dy = cuts(dst.h, border.top * scale, border.bottom * scale);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                               static_cast<int>(std::lround(sx[col + 1] - sx[col])),
                               static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
            // Edges on whole pixels, so that the pieces meet without a seam.
            const float x0 = std::round(dst.x + dx[col]), x1 = std::round(dst.x + dx[col + 1]);
            const float y0 = std::round(dst.y + dy[row]), y1 = std::round(dst.y + dy[row + 1]);
            const SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            DrawCommand c = CopyOf(DrawCommand::Kind::Copy, texture, tint, to);
            c.src = src;
            c.hasSrc = true;
            c.reach = Reach(to.x, to.y, to.x + to.w, to.y + to.h, 1);
            Emit(c);
        }
    }
}

void SdlRenderer::FillTriangles(const std::vector<Vertex>& vertices) {
    if (!Drawing() || vertices.size() < 3) return;
    const std::size_t n = vertices.size() - vertices.size() % 3;
    for (std::size_t k = 0; k < n; ++k) {
        if (!std::isfinite(vertices[k].x) || !std::isfinite(vertices[k].y)) return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.first = static_cast<std::uint32_t>(m_vertices.size());
    c.count = static_cast<std::uint32_t>(n);
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex& p = vertices[k];
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        m_vertices.push_back(SDL_Vertex{{p.x, p.y}, {p.color.r, p.color.g, p.color.b, p.color.a}, {0, 0}});
    }
    c.reach = Reach(x0, y0, x1, y1, 1);
    Emit(c);
    if (!m_useList) m_vertices.clear();
}

void SdlRenderer::FillAroundDisk(float cx, float cy, float inner, float outer, Color color) {
    if (!Drawing() || color.a == 0) return;
    SDL_Surface* canvas = CanvasSurface();
    if (!canvas || canvas->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(canvas)) {
        Renderer::FillAroundDisk(cx, cy, inner, outer, color);  // as triangles, through SDL
        return;
    }
    if (!Disk(cx, cy, inner, outer)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::AroundDisk;
    c.color = color;
    c.dst = SDL_FRect{cx, cy, inner, outer};
    c.reach = Area();
    Emit(c);
}

void SdlRenderer::FillRotated(const Rect& dst, float degrees, Color color) {
    if (dst.w <= 0 || dst.h <= 0) return;
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    Vertex corner[4];
    const float hx[4] = {-dst.w / 2, dst.w / 2, dst.w / 2, -dst.w / 2};
    const float hy[4] = {-dst.h / 2, -dst.h / 2, dst.h / 2, dst.h / 2};
    for (int i = 0; i < 4; ++i) {
        // Counter-clockwise as seen on a y-down canvas.
        corner[i] = {cx + hx[i] * c + hy[i] * s, cy - hx[i] * s + hy[i] * c, color};
    }
    FillTriangles({corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
}

void SdlRenderer::DrawPlaceholder(std::string_view name, const Rect& dst, Color tint) {
    const float edge = std::max(1.0f, std::min(dst.w, dst.h) / 40);
    if (!detail::ShowPlaceholderNames()) {
        const Color fill = detail::PlaceholderFill(name, tint);
        FillRect(dst, fill);
        // A box over the whole canvas (a screen's dimmer or backdrop) has no edge in sight to show.
        const bool wholeCanvas = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= static_cast<float>(m_width) &&
                                 dst.y + dst.h >= static_cast<float>(m_height);
        if (!wholeCanvas) DrawRect(dst, detail::PlaceholderEdge(fill), edge);
        DrawCaption(StandInCaption::Of(name), dst, tint.a);
        return;
    }
    // A framed grey box with the sprite's name, shrunk to fit.
    FillRect(dst, detail::NamedBoxFill(tint));
    DrawRect(dst, detail::NamedBoxEdge(tint), edge);
    TextStyle style;
    style.size = std::clamp(dst.h * 0.3f, 8.0f, 48.0f);
    style.color = detail::NamedBoxText(tint);
    style.align = TextAlign::Center;
    const Size s = MeasureText(name, style);
    if (s.w > dst.w * 0.9f) style.size = std::max(8.0f, style.size * dst.w * 0.9f / s.w);
    const float h = MeasureText(name, style).h;
    PushClip(dst);
    DrawText(name, dst.x + dst.w / 2, dst.y + (dst.h - h) / 2, style);
    PopClip();
}

void SdlRenderer::DrawCaption(const std::string& caption, const Rect& dst, std::uint8_t alpha) {
    if (caption.empty() || dst.w < 16 || dst.h < 16) return;
    // White on the muted fill, shrunk until it fits the box's inner part.
    TextStyle style;
    style.size = std::clamp(dst.h * 0.24f, 10.0f, 34.0f);
    style.color = Color{255, 255, 255, alpha};
    style.outline = 2;
    style.outlineColor = Color{0, 0, 0, alpha};
    style.align = TextAlign::Center;
    Size s = MeasureText(caption, style);
    const float room = dst.w * 0.9f;
    if (s.w > room) {
        style.size = std::max(8.0f, style.size * room / s.w);
        s = MeasureText(caption, style);
    }
    PushClip(dst);
    DrawText(caption, dst.x + dst.w / 2, dst.y + (dst.h - s.h) / 2, style);
    PopClip();
}

std::optional<Size> SdlRenderer::SpriteSize(std::string_view name) { return m_sprites.ImageSize(name); }

void SdlRenderer::DrawText(std::string_view text, float x, float y, const TextStyle& style) {
    const bool unseen = style.color.a == 0 && (style.outline <= 0 || style.outlineColor.a == 0);
    if (!Drawing() || !m_texts || unseen) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.first = static_cast<std::uint32_t>(m_textLines.size());
    c.x = x;
    c.y = y;
    c.style = style;
    if (m_useList) {
        // The box the text fills, placed as its alignment puts it, with a margin.
        const Size box = MeasureText(text, style);
        const float left = style.align == TextAlign::Left ? x : style.align == TextAlign::Center ? x - box.w / 2 : x - box.w;
        c.reach = Reach(left, y, left + box.w, y + box.h, 4);
    }
    m_textLines.emplace_back(text);
    Emit(c);
    if (!m_useList) m_textLines.clear();
}

Size SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) { return m_fonts.Layout(text, style).box; }

void SdlRenderer::PushClip(const Rect& rect) {
    const SDL_Rect outer = m_clips.empty() ? SDL_Rect{0, 0, m_width, m_height} : m_clips.back();
    const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.w)), y1 = static_cast<int>(std::ceil(rect.y + rect.h));
    const int ix0 = std::max(x0, outer.x), iy0 = std::max(y0, outer.y);
    const int ix1 = std::min(x1, outer.x + outer.w), iy1 = std::min(y1, outer.y + outer.h);
    m_clips.push_back(SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)});
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // Each draw takes the clip in force with it, given to SDL when it is drawn.
    m_clipEmpty = !m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0);
}

std::optional<Color> SdlRenderer::FramePixel(int x, int y) const {
    const SDL_Surface* frame = KeptFrame();
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h || frame->format->BytesPerPixel != 4) {
        return std::nullopt;
    }
    const auto* row = static_cast<const uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
    Color c;
    SDL_GetRGBA(pixel, frame->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SdlRenderer::SaveFramePng(const std::string& path) {
    const SDL_Surface* frame = KeptFrame();
    if (!frame) {
        Log::Error("no frame to save as " + path);
        return false;
    }
    // The screen has no transparency: save opaque RGB.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(frame), SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) {
        Log::Error(std::string("cannot convert the frame: ") + SDL_GetError());
        return false;
    }
    std::string png(static_cast<size_t>(rgb->w) * rgb->h * 3 + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool encoded = rw && IMG_SavePNG_RW(rgb, rw, 0) == 0;
    const Sint64 length = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(rgb);
    if (!encoded || length <= 0) {
        Log::Error(std::string("cannot encode the frame as PNG: ") + IMG_GetError());
        return false;
    }
    png.resize(static_cast<size_t>(length));
    std::string why;
    if (!AtomicFile::Write(path, png, 0644, &why)) {
        Log::Error("cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Turns the engine's drawing calls into SDL render calls on an attached renderer. Draw calls first
 * pass through Drawing(), which is false without a renderer, between frames, or while the current
 * clip is empty. Sprites come from a texture cache, and a name without a texture gets a
 * placeholder made from the same rectangle, triangle and text calls. Clips form a stack whose top
 * is already cut to the ones below it. A back end attaches its renderer, turns drawing on for a
 * frame, and detaches before it destroys the renderer.
 */
#include "engine/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/detail/PlaceholderLook.h"

namespace engine {
namespace {

SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

void SetColor(SDL_Renderer* r, Color c) {
    // An opaque colour blends to itself: written without blending, the same pixels come many times
    // faster from the software renderer.
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// Colour and alpha mods stay on a texture, and cached textures are reused, so the tint has to be
// set again before every copy; otherwise a sprite would show the tint of its previous draw.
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
    // Written as a negated "overlaps" test because a comparison with NaN is false, which makes a
    // NaN box count as outside. Boxes that only touch the area's edge are outside too.
    return !(r.x < static_cast<float>(area.x + area.w) && r.x + r.w > static_cast<float>(area.x) &&
             r.y < static_cast<float>(area.y + area.h) && r.y + r.h > static_cast<float>(area.y));
}

}  // namespace

SdlRenderer::SdlRenderer(int width, int height) : m_width(width), m_height(height) {}

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    // Textures belong to the renderer that made them, so those of a previous one are dropped
    // before switching.
    Detach();
    m_sdl = renderer;
    m_texts = std::make_unique<TextCache>(m_fonts, renderer);
}

void SdlRenderer::Detach() {
    // The text cache destroys its textures in its destructor, and this must happen while their
    // renderer still exists.
    m_texts.reset();
    m_sprites.DropTextures();
    m_sdl = nullptr;
}

void SdlRenderer::SetDrawing(bool drawing) {
    m_drawing = drawing;
    // A new frame starts with an empty clip stack, whatever an unmatched PushClip left behind.
    // m_drawing is already set here, since ApplyClip does not reach SDL while drawing is off.
    if (drawing) {
        m_clips.clear();
        ApplyClip();
    }
}

void SdlRenderer::Clear(Color color) {
    if (!Drawing()) return;
    SDL_SetRenderDrawColor(m_sdl, color.r, color.g, color.b, color.a);
    // SDL_RenderClear ignores the clip rectangle, so under a clip the area is filled instead,
    // without blending so that the colour replaces what was there.
    if (m_clips.empty()) {
        SDL_RenderClear(m_sdl);
    } else {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_sdl, &m_clips.back());
    }
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    // Fully transparent (blended) or out of sight: nothing changes on the canvas.
    if (!Drawing() || rect.w <= 0 || rect.h <= 0 || color.a == 0 || Outside(rect, m_clips, m_width, m_height)) return;
    SetColor(m_sdl, color);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(m_sdl, &r);
}

void SdlRenderer::DrawRect(const Rect& rect, Color color, float thickness) {
    if (!Drawing() || rect.w <= 0 || rect.h <= 0 || thickness <= 0 || color.a == 0) return;
    // Capped at half the shorter side so that opposite strips cannot overlap. The side strips lie
    // between the top and bottom ones, so a translucent colour is not blended twice in the
    // corners. A 10 by 6 box with thickness 4 gets t = 3: two strips fill it, and the side strips
    // have height 0 and are skipped by FillRect.
    const float t = std::min({thickness, rect.w / 2, rect.h / 2});
    FillRect({rect.x, rect.y, rect.w, t}, color);
    FillRect({rect.x, rect.y + rect.h - t, rect.w, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    FillRect({rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void SdlRenderer::DrawSprite(std::string_view name, const Rect& dst, Color tint) {
    // Textures blend, so a tint of alpha 0 shows nothing, nor does the placeholder in its place.
    if (!Drawing() || dst.w <= 0 || dst.h <= 0 || tint.a == 0 || Outside(dst, m_clips, m_width, m_height)) return;
    if (SDL_Texture* texture = Tinted(m_sprites.Texture(name, m_sdl), tint)) {
        const SDL_FRect r = ToSdl(dst);
        SDL_RenderCopyF(m_sdl, texture, nullptr, &r);
        return;
    }
    DrawPlaceholder(name, dst, tint);
}

void SdlRenderer::DrawSpriteRotated(std::string_view name, const Rect& dst, float degrees, bool flipX, Color tint) {
    // There is no Outside test on dst, because the turned box can reach beyond it: a 100 by 10 box
    // turned by 90 degrees covers 10 by 100.
    if (!Drawing() || dst.w <= 0 || dst.h <= 0 || !std::isfinite(degrees) || tint.a == 0) return;
    if (SDL_Texture* texture = Tinted(m_sprites.Texture(name, m_sdl), tint)) {
        const SDL_FRect r = ToSdl(dst);
        // SDL turns clockwise on a y-down canvas.
        SDL_RenderCopyExF(m_sdl, texture, nullptr, &r, -degrees, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Whole turns, 0 and -360 included, look the same as the upright placeholder.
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
    // The frame is the full box with a smaller one painted over it. Both share a centre, so they
    // stay aligned at any angle.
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
    // Without borders to keep, the image is simply stretched; without a texture, DrawSprite falls
    // through to the placeholder.
    if (!texture || !size || border.Empty()) {
        DrawSprite(name, dst, tint);
        return;
    }
    Tinted(texture, tint);
    const float scale = std::isfinite(borderScale) && borderScale > 0 ? borderScale : 1;
    // Source edges within the image, destination edges within dst; a border wider than its side
    // is shrunk so that the two ends meet.
    const auto cuts = [](float length, float a, float b) {
        // Example: length 10 with ends 8 and 12 gives k = 0.5, so the ends become 4 and 6 and the
        // cuts are 0, 4, 4, 10, with an empty middle.
        a = std::max(a, 0.0f), b = std::max(b, 0.0f);
        if (a + b > length && a + b > 0) {
            const float k = length / (a + b);
            a *= k, b *= k;
        }
        return std::array<float, 4>{0, a, length - b, length};
    };
    const auto sx = cuts(size->w, border.left, border.right);
    const auto sy = cuts(size->h, border.top, border.bottom);
    // borderScale affects only the destination: with scale 0.5, a border of 12 image pixels is
    // drawn 6 wide.
    const auto dx = cuts(dst.w, border.left * scale, border.right * scale);
    const auto dy = cuts(dst.h, border.top * scale, border.bottom * scale);
    // Corners keep their scaled border size, edge pieces stretch along one axis, and the centre
    // stretches along both.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                               static_cast<int>(std::lround(sx[col + 1] - sx[col])),
                               static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
            // Edges on whole pixels, so that the pieces meet without a seam.
            const float x0 = std::round(dst.x + dx[col]), x1 = std::round(dst.x + dx[col + 1]);
            const float y0 = std::round(dst.y + dy[row]), y1 = std::round(dst.y + dy[row + 1]);
            const SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
            // Pieces vanish when a border is 0 or when the two ends meet.
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_RenderCopyF(m_sdl, texture, &src, &to);
        }
    }
}

void SdlRenderer::FillTriangles(const std::vector<Vertex>& vertices) {
    if (!Drawing() || vertices.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size() - vertices.size() % 3);
    // Only whole triangles are taken: of 8 vertices the last 2 are ignored. One non-finite
    // position among the others drops the entire batch.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vertex& p = vertices[k];
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
            v.push_back(SDL_Vertex{{p.x, p.y}, {p.color.r, p.color.g, p.color.b, p.color.a}, {0, 0}});
        }
    }
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_sdl, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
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
        DrawRect(dst, detail::PlaceholderEdge(fill), edge);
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
    // A name 180 wide at size 30 in a box 100 wide gets size 30 * 90 / 180 = 15. The floor of 8
    // can leave a long name wider than the box, hence the clip below. The height is measured again
    // because the size may have changed.
    if (s.w > dst.w * 0.9f) style.size = std::max(8.0f, style.size * dst.w * 0.9f / s.w);
    const float h = MeasureText(name, style).h;
    PushClip(dst);
    DrawText(name, dst.x + dst.w / 2, dst.y + (dst.h - h) / 2, style);
    PopClip();
}

std::optional<Size> SdlRenderer::SpriteSize(std::string_view name) { return m_sprites.ImageSize(name); }

void SdlRenderer::DrawText(std::string_view text, float x, float y, const TextStyle& style) {
    // Text with a transparent fill is still drawn when it has a visible outline.
    const bool unseen = style.color.a == 0 && (style.outline <= 0 || style.outlineColor.a == 0);
    if (!Drawing() || !m_texts || unseen) return;
    m_texts->Draw(text, x, y, style);
}

Size SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) { return m_fonts.Layout(text, style).box; }

void SdlRenderer::PushClip(const Rect& rect) {
    const SDL_Rect outer = m_clips.empty() ? SDL_Rect{0, 0, m_width, m_height} : m_clips.back();
    // Rounded outwards so that partly covered pixels stay inside: x = 10.4 with width 5 gives 10
    // to 16.
    const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.w)), y1 = static_cast<int>(std::ceil(rect.y + rect.h));
    const int ix0 = std::max(x0, outer.x), iy0 = std::max(y0, outer.y);
    const int ix1 = std::min(x1, outer.x + outer.w), iy1 = std::min(y1, outer.y + outer.h);
    // The intersection with the outer clip is stored, so a nested clip can only shrink the area
    // and PopClip restores the outer one as it was. Clips that do not meet give a size of 0, not a
    // negative one.
    m_clips.push_back(SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)});
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // Computed even while drawing is off, since Drawing() depends on it. An empty clip is passed
    // to SDL as no clip at all, so drawing that skips the Drawing() check would cover the whole
    // canvas.
    m_clipEmpty = !m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0);
    if (!m_sdl || !m_drawing) return;
    SDL_RenderSetClipRect(m_sdl, m_clips.empty() || m_clipEmpty ? nullptr : &m_clips.back());
}

std::optional<Color> SdlRenderer::FramePixel(int x, int y) const {
    const SDL_Surface* frame = KeptFrame();
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h || frame->format->BytesPerPixel != 4) {
        return std::nullopt;
    }
    // Rows are pitch bytes apart, which may be more than 4 * w. The pixel is copied out with
    // memcpy and decoded through the surface's format, so neither alignment nor channel order is
    // assumed.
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
    // The memory stream cannot grow, so the buffer is sized up front: the raw RGB bytes plus spare
    // room for the PNG's own overhead. A frame of 800 by 600 gets 1440000 + 65536 bytes.
    std::string png(static_cast<size_t>(rgb->w) * rgb->h * 3 + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool encoded = rw && IMG_SavePNG_RW(rgb, rw, 0) == 0;
    // The stream position is the encoded length, used below to trim the buffer. It must be read
    // before closing, which is why the save call is told (0) not to close the stream.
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

#include "engine/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

void SetColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

}  // namespace

SdlRenderer::SdlRenderer(int width, int height) : m_width(width), m_height(height) {}

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    Detach();
    m_sdl = renderer;
    m_texts = std::make_unique<TextCache>(m_fonts, renderer);
}

void SdlRenderer::Detach() {
    m_texts.reset();
    m_sprites.DropTextures();
    m_sdl = nullptr;
}

void SdlRenderer::SetDrawing(bool drawing) {
    m_drawing = drawing;
    if (drawing) {
        m_clips.clear();
        ApplyClip();
    }
}

void SdlRenderer::Clear(Color color) {
    if (!Drawing()) return;
    SDL_SetRenderDrawColor(m_sdl, color.r, color.g, color.b, color.a);
    if (m_clips.empty()) {
        SDL_RenderClear(m_sdl);
    } else {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_sdl, &m_clips.back());
    }
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (!Drawing() || rect.w <= 0 || rect.h <= 0) return;
    SetColor(m_sdl, color);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(m_sdl, &r);
}

void SdlRenderer::DrawRect(const Rect& rect, Color color, float thickness) {
    if (!Drawing() || rect.w <= 0 || rect.h <= 0 || thickness <= 0) return;
    const float t = std::min({thickness, rect.w / 2, rect.h / 2});
    FillRect({rect.x, rect.y, rect.w, t}, color);
    FillRect({rect.x, rect.y + rect.h - t, rect.w, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    FillRect({rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void SdlRenderer::DrawSprite(std::string_view name, const Rect& dst, Color tint) {
    if (!Drawing() || dst.w <= 0 || dst.h <= 0) return;
    if (SDL_Texture* texture = m_sprites.Texture(name, m_sdl)) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_FRect r = ToSdl(dst);
        SDL_RenderCopyF(m_sdl, texture, nullptr, &r);
        return;
    }
    // Placeholder: a framed box with the sprite's name, shrunk to fit.
    FillRect(dst, {58, 62, 74, tint.a});
    DrawRect(dst, {190, 196, 210, tint.a}, std::max(1.0f, std::min(dst.w, dst.h) / 40));
    TextStyle style;
    style.size = std::clamp(dst.h * 0.3f, 8.0f, 48.0f);
    style.color = {230, 232, 240, tint.a};
    style.align = TextAlign::Center;
    const Size s = MeasureText(name, style);
    if (s.w > dst.w * 0.9f) style.size = std::max(8.0f, style.size * dst.w * 0.9f / s.w);
    const float h = MeasureText(name, style).h;
    PushClip(dst);
    DrawText(name, dst.x + dst.w / 2, dst.y + (dst.h - h) / 2, style);
    PopClip();
}

std::optional<Size> SdlRenderer::SpriteSize(std::string_view name) { return m_sprites.ImageSize(name); }

void SdlRenderer::DrawText(std::string_view text, float x, float y, const TextStyle& style) {
    if (!Drawing() || !m_texts) return;
    m_texts->Draw(text, x, y, style);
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
    m_clipEmpty = !m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0);
    if (!m_sdl || !m_drawing) return;
    SDL_RenderSetClipRect(m_sdl, m_clips.empty() || m_clipEmpty ? nullptr : &m_clips.back());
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

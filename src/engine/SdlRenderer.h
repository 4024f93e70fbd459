#pragma once
// Drawing shared by the SDL back ends: primitives, sprites, text and clipping on an SDL renderer that
// a derived back end supplies (Attach) and frames it begins and ends itself.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/FontLibrary.h"
#include "engine/Renderer.h"
#include "engine/SpriteCache.h"
#include "engine/TextCache.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawRect(const Rect& rect, Color color, float thickness = 1) override;
    void DrawSprite(std::string_view name, const Rect& dst, Color tint = {255, 255, 255, 255}) override;
    void DrawSpriteRotated(std::string_view name, const Rect& dst, float degrees, bool flipX = false,
                           Color tint = {255, 255, 255, 255}) override;
    void DrawSlicedSprite(std::string_view name, const Rect& dst, const SpriteBorder& border,
                          Color tint = {255, 255, 255, 255}, float borderScale = 1) override;
    std::optional<Size> SpriteSize(std::string_view name) override;
    void DrawText(std::string_view text, float x, float y, const TextStyle& style) override;
    Size MeasureText(std::string_view text, const TextStyle& style) override;
    void FillTriangles(const std::vector<Vertex>& vertices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    bool IsDrawing() const override { return m_drawing && m_sdl; }
    std::optional<Color> FramePixel(int x, int y) const override;
    bool SaveFramePng(const std::string& path) override;

    FontLibrary& Fonts() { return m_fonts; }
    // Null until the back end has an SDL renderer.
    const TextCache* Texts() const { return m_texts.get(); }

protected:
    SdlRenderer(int width, int height);

    // Starts drawing with renderer (owned by the derived class).
    void Attach(SDL_Renderer* renderer);
    // Drops every texture; call before destroying the attached renderer.
    void Detach();
    SDL_Renderer* Sdl() const { return m_sdl; }

    // Draw calls do nothing while drawing is off. Turning it on resets the clip.
    void SetDrawing(bool drawing);
    bool Drawing() const { return m_drawing && m_sdl && !m_clipEmpty; }

    // The kept frame (32-bit pixels), or nullptr.
    virtual const SDL_Surface* KeptFrame() const = 0;

private:
    void ApplyClip();
    void DrawPlaceholder(std::string_view name, const Rect& dst, Color tint);
    // The box around dst turned by degrees about its centre, as two triangles of color.
    void FillRotated(const Rect& dst, float degrees, Color color);

    int m_width;
    int m_height;
    SDL_Renderer* m_sdl = nullptr;
    bool m_drawing = false;
    bool m_clipEmpty = false;
    std::vector<SDL_Rect> m_clips;
    FontLibrary m_fonts;
    SpriteCache m_sprites;
    std::unique_ptr<TextCache> m_texts;
};

}  // namespace engine

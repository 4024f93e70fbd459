#pragma once
// Drawing shared by the SDL back ends: primitives, sprites, text and clipping on an SDL renderer that
// a derived back end supplies (Attach) and frames it begins and ends itself.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/detail/DrawCommand.h"

namespace engine::detail {
class BandCanvas;
class BandOrder;
class CoverCull;
class FillBlender;
class RunCanvas;
class TextBlender;
}  // namespace engine::detail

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
    // Drawn by the engine itself on a canvas in memory, the same with the list on or off.
    void FillAroundDisk(float cx, float cy, float inner, float outer, Color color) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    bool IsDrawing() const override { return m_drawing && m_sdl; }
    std::optional<Color> FramePixel(int x, int y) const override;
    bool SaveFramePng(const std::string& path) override;

    // Draws wait in a list until the end of the frame, where those whose pixels later opaque draws
    // cover are left out and blended fills of a canvas in memory are written directly: the same
    // pixels, drawn faster (on unless the config key "render.draw_list" is 0). Off, each draw goes
    // to SDL at once.
    void SetDrawList(bool on) { m_useList = on; }
    bool DrawList() const { return m_useList; }
    // What the last frame's list held: its draws, those left out, the fills cut to what is seen,
    // whether only the boxes where it differed from the frame before were drawn again, and whether
    // the whole list was drawn by rows (rowBands: kept as runs of each row, or cut to bands of rows).
    struct ListCounts {
        std::size_t draws = 0, skipped = 0, cut = 0;
        std::size_t banded = 0;  // draws written in a band of the canvas, once per band
        bool partial = false;
        bool rowBands = false;
    };
    ListCounts LastListCounts() const { return m_counts; }

    // What the last FlushDraws changed on the canvas: nothing (the frame before still stands), the
    // boxes of LastDamage, or all of it.
    enum class Change { None, Boxes, Whole };
    Change LastChange() const { return m_change; }
    const std::vector<SDL_Rect>& LastDamage() const { return m_damage; }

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
    // The canvas in memory that the frame draws into, when there is one (headless), else nullptr.
    virtual SDL_Surface* CanvasSurface() { return nullptr; }
    // Whether the canvas still holds the last frame when the next begins (a canvas in memory, or a
    // target texture): then only where the list changed is drawn again.
    virtual bool KeepsCanvas() { return CanvasSurface() != nullptr; }
    // Forgets what the canvas holds (its contents were lost): the next frame is drawn whole.
    void ForgetCanvas() { m_lastValid = false; }


    // Draws what the frame's list holds; a back end calls it before it ends drawing.
    void FlushDraws();

private:
    void ApplyClip();
    // Keeps c for the end of the frame, or draws it now when the list is off.
    void Emit(detail::DrawCommand& c);
    // Draws the commands that show of a list.
    void DrawAll(const std::vector<detail::DrawCommand>& commands);
    // Draws the frame's list cut to box (its draws that reach it, clipped to it).
    void DrawWithin(const SDL_Rect& box);
    // Draws c (a fill or clear: only pieces when given).
    void Execute(const detail::DrawCommand& c, const SDL_Rect* pieces, std::uint32_t count);
    void SetSdlClip(const detail::DrawCommand& c);
    // c is drawn into a band kept as runs by the engine itself, through the runs.
    bool Runs(const detail::DrawCommand& c);
    // c may be drawn in a band of the canvas (detail/BandOrder): the engine writes it itself.
    bool Splits(const detail::DrawCommand& c);
    // Draws c (cut to the band, pieces as Execute takes them) into band, whose row 0 is canvas row originY.
    void ExecuteInBand(const detail::DrawCommand& c, const SDL_Rect* pieces, std::uint32_t count, SDL_Surface* band,
                       int originY);
    // The clip in force (the canvas when none).
    SDL_Rect Area() const;
    // The whole pixels that the box from (x0, y0) to (x1, y1) may touch, grown by pad, within the clip.
    SDL_Rect Reach(float x0, float y0, float x1, float y1, int pad) const;
    void DrawPlaceholder(std::string_view name, const Rect& dst, Color tint);
    // The stand-in's caption (engine/render/StandInCaption) centred in dst, shrunk to its width.
    void DrawCaption(const std::string& caption, const Rect& dst, std::uint8_t alpha);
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

    bool m_useList = true;
    ListCounts m_counts;
    Change m_change = Change::Whole;
    bool m_drewDirect = false;  // a draw went to SDL at once this frame (the list off)
    std::vector<detail::DrawCommand> m_commands;
    std::vector<SDL_Vertex> m_vertices;    // of the frame's triangles
    std::vector<std::string> m_textLines;  // of the frame's texts
    // The list last drawn on a canvas in memory, which still holds its frame while m_lastValid.
    std::vector<detail::DrawCommand> m_lastCommands;
    std::vector<SDL_Vertex> m_lastVertices;
    std::vector<std::string> m_lastTexts;
    bool m_lastValid = false;
    std::vector<SDL_Rect> m_damage;
    std::vector<detail::DrawCommand> m_within;
    std::unique_ptr<detail::CoverCull> m_cull;
    std::unique_ptr<detail::FillBlender> m_blender;
    std::unique_ptr<detail::BandOrder> m_bands;
    std::unique_ptr<detail::BandCanvas> m_bandCanvas;
    std::unique_ptr<detail::TextBlender> m_textBlender;
    // A band of rows kept as runs while it is drawn (see detail/RunCanvas).
    std::unique_ptr<detail::RunCanvas> m_runs;
    std::vector<std::uint8_t> m_splits;
    std::vector<SDL_Rect> m_bandPieces;
    bool m_inBands = false;     // the list is drawn by rows (kept as runs, or a band of rows at a time)
    bool m_sdlClipped = false;  // the clip last given to SDL
    SDL_Rect m_sdlClip{};
};

}  // namespace engine

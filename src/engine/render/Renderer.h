#pragma once
// Drawing surface of the game: a portrait logical canvas (Screen::Width x Screen::Height, origin top
// left, y down) behind one interface, with a window back end and a headless one.
//
// A frame is BeginFrame, draw calls, EndFrame. A frame begun with keep = true is kept after EndFrame for
// FramePixel and SaveFramePng. The headless back end draws nothing in frames that are not kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/InputEvent.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Size {
    float w = 0, h = 0;
};

// A corner of a filled triangle: canvas position and colour.
struct Vertex {
    float x = 0, y = 0;
    Color color;
};

// The edges of an image that a sliced sprite keeps at their size, in image pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SpriteBorder&) const = default;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 32;  // pixel size of the font
    Color color{255, 255, 255, 255};
    float outline = 0;  // outline width in pixels, 0 for none
    Color outlineColor{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;  // where x lies on each line: its left end, centre or right end
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Logical canvas size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(bool keep) = 0;
    virtual void EndFrame() = 0;

    // The events since the last call (always empty headless).
    virtual std::vector<InputEvent> PollEvents() = 0;

    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // An outline drawn inside the rectangle.
    virtual void DrawRect(const Rect& rect, Color color, float thickness = 1) = 0;

    // The image assets/<name>.png stretched over dst and tinted (white keeps its colours). A name
    // with no image draws a plain box in a colour that follows the name (with the config key
    // "render.sprite_names" = 1, a grey box with the name written in it).
    virtual void DrawSprite(std::string_view name, const Rect& dst, Color tint = {255, 255, 255, 255}) = 0;
    // The same turned by degrees (counter-clockwise as seen) about the centre of dst, mirrored left
    // to right first when flipX is set.
    virtual void DrawSpriteRotated(std::string_view name, const Rect& dst, float degrees, bool flipX = false,
                                   Color tint = {255, 255, 255, 255}) = 0;
    // Nine-slice drawing: the border's corners keep their pixel size times borderScale, its edges
    // stretch along dst and the middle stretches both ways. An empty border draws as DrawSprite.
    virtual void DrawSlicedSprite(std::string_view name, const Rect& dst, const SpriteBorder& border,
                                  Color tint = {255, 255, 255, 255}, float borderScale = 1) = 0;
    // The image's pixel size, or nullopt when there is no image of that name.
    virtual std::optional<Size> SpriteSize(std::string_view name) = 0;

    // UTF-8 text; "\n" starts a new line. (x, y) is the top of the first line, see TextAlign.
    virtual void DrawText(std::string_view text, float x, float y, const TextStyle& style) = 0;
    // The box DrawText fills (outline included). Works in every frame, kept or not.
    virtual Size MeasureText(std::string_view text, const TextStyle& style) = 0;

    // Triangles, three vertices each (a trailing one or two are ignored), colours blended across.
    virtual void FillTriangles(const std::vector<Vertex>& vertices) = 0;
    // color blended over everything within the clip but the disk of radius inner around (cx, cy):
    // its alpha rises from 0 at inner to color's at outer and stays so beyond (a light's darkness).
    // This one draws it as rings of triangles; a back end may draw it itself.
    virtual void FillAroundDisk(float cx, float cy, float inner, float outer, Color color);

    // Clip rectangles nest: each one pushed is cut by the one below it.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Whether draw calls of the current frame reach the canvas (false headless in frames not kept,
    // and outside frames); callers may skip work whose only use is drawing.
    virtual bool IsDrawing() const = 0;

    // The last kept frame's pixel, or nullopt when no frame was kept or the point lies outside.
    virtual std::optional<Color> FramePixel(int x, int y) const = 0;
    // Writes the last kept frame as a PNG file (atomically). False when none was kept or on error.
    virtual bool SaveFramePng(const std::string& path) = 0;

protected:
    // A disk of FillAroundDisk made sound: false when a value is not finite; outer at least 0,
    // inner within 0 and outer.
    static bool Disk(float cx, float cy, float& inner, float& outer);
};

}  // namespace engine

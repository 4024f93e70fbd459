#pragma once
// The back end with an SDL window. The game draws into a canvas texture of the logical size, which is
// shown letterboxed in a resizable window scaled to fit the desktop. Pointer positions are mapped back
// into the canvas. A kept frame is read back from the canvas before it is shown. When the window's
// renderer is SDL's software one, the canvas is drawn in memory and what changed of it is handed to
// the window's texture once a frame. A frame that changed nothing is not presented.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

class WindowRenderer : public SdlRenderer {
public:
    struct Options {
        std::string title = "Duskhollow";
        int windowWidth = 0;  // 0 for both: fit the desktop
        int windowHeight = 0;
    };

    // nullptr with error set when no window can be opened (no display, for example).
    static std::unique_ptr<WindowRenderer> Create(const Options& options, std::string* error = nullptr);
    ~WindowRenderer() override;

    void BeginFrame(bool keep) override;
    void EndFrame() override;
    std::vector<InputEvent> PollEvents() override;

    // Where a canvas of inner size is shown inside outer, keeping its aspect (letterbox).
    static Rect FitRect(float outerW, float outerH, float innerW, float innerH);
    // A window size for the canvas: as large as fits in 90% of the desktop, never above the canvas.
    static Size WindowSizeFor(int desktopW, int desktopH, int canvasW, int canvasH);
    // The frames presented so far: a frame whose draws changed nothing presents nothing new.
    std::uint64_t Presents() const { return m_presents; }

protected:
    const SDL_Surface* KeptFrame() const override { return m_hasFrame ? m_frame : nullptr; }
    SDL_Surface* CanvasSurface() override { return m_paint; }
    bool KeepsCanvas() override;

private:
    WindowRenderer(int width, int height);
    bool Open(const Options& options, std::string* error);
    // A window position to canvas coordinates.
    void ToCanvas(float wx, float wy, float& x, float& y) const;
    // The pointer number (1 up) of a held finger, given at its press and freed at its release.
    int FingerPointer(std::int64_t finger, bool press);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_canvas = nullptr;
    SDL_Surface* m_frame = nullptr;
    // With a software renderer: the canvas in memory and its own renderer (else both null).
    SDL_Surface* m_paint = nullptr;
    SDL_Renderer* m_painter = nullptr;
    bool m_video = false;
    bool m_keep = false;
    bool m_hasFrame = false;
    bool m_pressed = false;
    std::map<std::int64_t, int> m_fingers;  // held fingers and their pointer numbers
    int m_screenSaver = -1;  // last applied never-sleep state, -1 for none yet
    bool m_uploaded = false;  // the window's texture holds the canvas (software renderer)
    bool m_stale = true;      // the window needs the picture presented again
    std::uint64_t m_presents = 0;
};

}  // namespace engine

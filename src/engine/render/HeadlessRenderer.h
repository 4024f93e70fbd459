#pragma once
// The back end without a window. Frames that are not kept cost nothing: draw calls return at once.
// A kept frame is drawn by SDL's software renderer into a surface in memory, so it needs no display.
#include "engine/render/SdlRenderer.h"

namespace engine {

class HeadlessRenderer : public SdlRenderer {
public:
    // The canvas is Screen::Width() x Screen::Height() unless given.
    HeadlessRenderer();
    HeadlessRenderer(int width, int height);
    ~HeadlessRenderer() override;

    void BeginFrame(bool keep) override;
    void EndFrame() override;
    std::vector<InputEvent> PollEvents() override { return {}; }

protected:
    const SDL_Surface* KeptFrame() const override { return m_hasFrame ? m_surface : nullptr; }
    SDL_Surface* CanvasSurface() override { return m_inKeptFrame ? m_surface : nullptr; }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_software = nullptr;
    bool m_hasFrame = false;
    bool m_inKeptFrame = false;
};

}  // namespace engine

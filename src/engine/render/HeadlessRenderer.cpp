/*
 * Draws kept frames into a surface in memory and turns drawing off for the others. BeginFrame
 * decides which kind a frame is, and EndFrame flushes a kept one and marks its picture as
 * available. Surface and software renderer are reused, so that picture outlasts later frames that
 * are not kept.
 */
#include "engine/render/HeadlessRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer() : HeadlessRenderer(Screen::Width(), Screen::Height()) {}

HeadlessRenderer::HeadlessRenderer(int width, int height) : SdlRenderer(width, height) {}

HeadlessRenderer::~HeadlessRenderer() {
    // Detach comes before the renderer it was attached to is destroyed, and the surface goes last
    // because the renderer draws into it.
    Detach();
    if (m_software) SDL_DestroyRenderer(m_software);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void HeadlessRenderer::BeginFrame(bool keep) {
    m_inKeptFrame = false;
    if (keep && !m_software) {
        // Made on the first kept frame: runs that keep none never pay for the canvas.
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        m_software = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
        if (!m_software) {
            Log::Error(std::string("headless canvas not made: ") + SDL_GetError());
            if (m_surface) SDL_FreeSurface(m_surface);
            m_surface = nullptr;
        } else {
            Attach(m_software);
        }
    }
    // If the canvas could not be made the frame counts as not kept, and the next kept one tries
    // again.
    m_inKeptFrame = keep && m_software;
    SetDrawing(m_inKeptFrame);
}

void HeadlessRenderer::EndFrame() {
    if (m_inKeptFrame) FlushDraws();
    SetDrawing(false);
    if (!m_inKeptFrame) return;
    SDL_RenderFlush(m_software);
    m_hasFrame = true;
    m_inKeptFrame = false;
}

}  // namespace engine

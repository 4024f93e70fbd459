#pragma once
// A clean engine with a headless phone-sized screen for the UI and world, cleaned again at the end.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"

class HeadlessScreen {
public:
    HeadlessScreen() {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::UiRoot::SetRenderer(&renderer);
    }
    ~HeadlessScreen() { engine::Engine::Reset(); }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    engine::HeadlessRenderer renderer{1080, 1920};
};

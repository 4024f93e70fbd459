#pragma once
// Frames of the app, each with a short step of scaled time, until the condition holds or a
// generous bound of real time passes, for waits on a loopback server. Scaled time never runs ahead
// of real time here, so a 10-second watch on scaled time cannot fire within the bound.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/FrameLoop.h"

inline bool FramesUntil(const std::function<bool()>& done) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < bound) {
        engine::FrameLoop::Tick(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

#pragma once
// Frames of the app, each with a short step of scaled time, until the condition holds or a
// generous bound of real time passes, for waits on a loopback server. Scaled time never runs ahead
// of real time here, so a 10-second watch on scaled time cannot fire within the bound.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "shell/WebServer.h"

inline bool FramesUntil(const std::function<bool()>& done) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < bound) {
        engine::FrameLoop::Tick(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// One frame of dt for a test that runs frames as fast as it can; while a request of the client is
// in flight the frame lasts dt of real time too, as on a phone, so that the request's watch (on
// scaled time) does not run out before a loaded machine's loopback server has answered.
inline void PacedFrame(float dt) {
    engine::FrameLoop::Tick(dt);
    const WebServer* web = WebServer::Existing();
    if (web && web->GetIsRequesting()) std::this_thread::sleep_for(std::chrono::duration<float>(dt));
}

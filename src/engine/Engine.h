#pragma once
// Whole-engine state. Tests call Reset between cases (tests/engine/EngineFixture.h does it).
namespace engine {

class Engine {
public:
    // Back to the starting state: every object is destroyed (OnDisable/OnDestroy hooks run), every
    // task ends, frame callbacks, scene builders, the current and queued scene, the resource cache
    // and its folder are dropped, the clock restarts (frame 0, time scale 1, target 60 fps), and
    // every tween, this frame's input, the UI's renderer and pointer state, the physics world and the
    // object pools are dropped.
    // Log hooks and Config are left alone. Refused inside a frame.
    static void Reset();
};

}  // namespace engine

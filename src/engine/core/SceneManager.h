#pragma once
// Scenes by name. A scene is a builder function that creates the scene's objects. Loading is
// queued and applied at the end of the frame (after the frame's Destroy calls): every object of
// the current scene is destroyed, kept objects stay, the builder runs, then the new objects' Awake
// and OnEnable; their Start comes with the next frame. A load asked for outside a frame is
// applied at the end of the next Tick. A later request in the same frame replaces an earlier one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene.
    static void Register(std::string_view name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Queues the load. The operation is done once the scene is built (logged as
    // "scene \"NAME\" loaded"); it fails at once for an unknown scene (nothing changes), or when a
    // later request replaces it.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
    // Name of the scene loaded last; empty before the first load.
    static const std::string& CurrentName();
    // Name of the queued load, empty when none.
    static const std::string& PendingName();

private:
    friend class FrameLoop;
    friend class Engine;
    static void ApplyPending();
    static void Reset();
};

}  // namespace engine

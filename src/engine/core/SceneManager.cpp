/*
 * Maps scene names to builder functions and holds at most one queued load. LoadScene only records
 * the name and its operation; ApplyPending later takes both out, destroys the current scene's
 * roots, runs the builder between BeginBuild and EndBuild, and completes the operation with an
 * empty text or an error.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string current;
    std::string pending;
    std::shared_ptr<AsyncOperation> pendingOperation;
};

SceneState& S() {
    static SceneState* state = new SceneState;
    return *state;
}

}  // namespace

void SceneManager::Register(std::string_view name, Builder builder) {
    // An empty builder unregisters the name; a load already queued under it then fails in
    // ApplyPending.
    if (!builder) {
        S().builders.erase(std::string(name));
        return;
    }
    S().builders[std::string(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) { return S().builders.contains(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
    SceneState& s = S();
    auto operation = AsyncOperation::Create();
    if (!IsRegistered(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered; not loaded");
        operation->Complete("unknown scene");
        return operation;
    }
    if (s.pendingOperation) s.pendingOperation->Complete("replaced by a load of " + std::string(name));
    s.pending = name;
    s.pendingOperation = operation;
    return operation;
}

const std::string& SceneManager::CurrentName() { return S().current; }
const std::string& SceneManager::PendingName() { return S().pending; }

void SceneManager::ApplyPending() {
    SceneState& s = S();
    if (!s.pendingOperation) return;
    // Both pending fields are emptied before any builder runs, so a LoadScene call made by the
    // builder queues a fresh load for the next ApplyPending and does not complete this operation
    // as replaced.
    const std::string name = std::exchange(s.pending, {});
    const auto operation = std::exchange(s.pendingOperation, nullptr);
    detail::World& world = detail::World::Get();
    world.DestroyRoots(world.sceneRoots);
    world.FreeGraveyard();
    // Set before the build: when the builder fails, the old scene is already gone and CurrentName
    // still gives the new name.
    s.current = name;
    const auto it = s.builders.find(name);
    const Builder builder = it == s.builders.end() ? Builder() : it->second;  // a builder may re-register
    bool built = static_cast<bool>(builder);
    world.BeginBuild();
    if (builder) {
        detail::BusyScope busy;
        built = ExceptionReport::Guard("builder of scene \"" + name + "\"", builder);
    }
    world.EndBuild();
    world.FreeGraveyard();
    if (built) Log::Info("scene \"" + name + "\" loaded");
    operation->Complete(built ? "" : "the scene's builder failed");
}

void SceneManager::Reset() {
    SceneState& s = S();
    s.builders.clear();
    s.current.clear();
    s.pending.clear();
    s.pendingOperation.reset();
}

}  // namespace engine

/*
 * Puts the engine's global state back to its start, subsystem by subsystem. The order matters:
 * objects go first, while the tasks, clock, resources and tweens their last hooks may use are
 * still there.
 */
#include "engine/Engine.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/core/detail/World.h"
#include "engine/detail/WorldTemplates.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/ui/ObjectPools.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void Engine::Reset() {
    // A frame in progress may still be walking the objects and tasks that would be destroyed, so
    // the call changes nothing then.
    if (FrameLoop::InFrame()) {
        Log::Error("Engine::Reset called inside a frame; ignored");
        return;
    }
    UiTemplates::SetWorldTypes(&detail::AddWorldFactories);
    detail::World::Get().Reset();
    Tasks::Reset();
    detail::World::Get().Reset();  // objects made by the tasks' last destructors
    detail::PhysicsWorld::Get().Reset();
    ObjectPools::Reset();
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::S() = Time::State{};
    Resources::Reset();
    Tweens::Reset();  // after the objects' last hooks, which may start tweens
    Input::Reset();
    UiRoot::Reset();
}

}  // namespace engine

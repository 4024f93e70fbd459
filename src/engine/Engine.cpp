#include "engine/Engine.h"

#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectPools.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/UiRoot.h"
#include "engine/detail/PhysicsWorld.h"
#include "engine/detail/World.h"

namespace engine {

void Engine::Reset() {
    if (FrameLoop::InFrame()) {
        Log::Error("Engine::Reset called inside a frame; ignored");
        return;
    }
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

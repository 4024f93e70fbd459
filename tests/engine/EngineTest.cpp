/*
 * Fills objects, scenes, a running task, a frame callback and the clock with state, then expects a
 * single Engine::Reset to clear all of it. Locals of the test collect the evidence: names noted on
 * destruction, a destructor count and a callback count. The engine keeps references to those
 * locals, so Reset has to run before they go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

using namespace engine;

namespace {

class Farewell : public Cloneable<Farewell> {
public:
    explicit Farewell(std::vector<std::string>* out) : m_out(out) {}

protected:
    void OnDestroy() override { m_out->push_back(Owner()->Name()); }

private:
    std::vector<std::string>* m_out;
};

struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

// The loop never ends, so the Sentinel is destroyed only when the suspended coroutine's frame is,
// which is how the test sees that Reset dropped the task.
Task Endless(int& destroyed) {
    Sentinel s{&destroyed};
    for (;;) co_await Wait::NextFrame();
}

}  // namespace

TEST(Engine, ResetReturnsEveryPartToItsStartingState) {
    Log::SetEcho(false);
    Engine::Reset();
    std::vector<std::string> gone;
    int destroyed = 0, callbacks = 0;
    SceneManager::Register("LobbyScene", [] { GameObject::Create("Lobby"); });
    SceneManager::LoadScene("LobbyScene");
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Farewell>(&gone);
    GameObject::DontDestroyOnLoad(kept);
    GameObject::Create("Scene")->AddComponent<Farewell>(&gone);
    kept->StartTask(Endless(destroyed));
    FrameLoop::Add(FrameLoop::Stage::Update, [&] { ++callbacks; });
    Time::SetTimeScale(3);
    FrameLoop::Tick(0.02f);
    // No Tick follows this request, so Reset also has to clear the pending name.
    SceneManager::LoadScene("LobbyScene");

    Engine::Reset();
    EXPECT_EQ(gone, (std::vector<std::string>{"Scene", "Kept"}));  // "Scene" went with the load
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(GameObject::Find("Lobby"), nullptr);
    EXPECT_EQ(SceneManager::CurrentName(), "");
    EXPECT_EQ(SceneManager::PendingName(), "");
    EXPECT_FALSE(SceneManager::IsRegistered("LobbyScene"));
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::Elapsed(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // A callback that outlived Reset would raise the count to 2 here.
    FrameLoop::Tick(0.02f);
    EXPECT_EQ(callbacks, 1);
    Engine::Reset();
}

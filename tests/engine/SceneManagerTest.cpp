/*
 * Checks how a requested scene load replaces the current scene, driven frame by frame. LoadScene
 * records the request and returns an operation; the registered builder runs at the end of a frame,
 * after which the operation is done and the new name is current. The fixture registers two
 * builders whose Driver components write their hooks into one shared event list, so a test can
 * compare the order of Awake, Start and OnDestroy across loads. The last test does the same from
 * inside a coroutine that has to outlive the scene it replaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

using engine::GameObject;
using engine::SceneManager;
using Events = std::vector<std::string>;

namespace {

// A scene driver that records its hooks and what it saw in Awake.
class Driver : public engine::Cloneable<Driver> {
public:
    explicit Driver(Events* events) : out(events) {}
    // Borrowed: OnDestroy still writes here, so the list must outlive the driver.
    Events* out;
    std::string mode;

protected:
    void Awake() override { out->push_back(Owner()->Name() + " Awake mode=" + mode); }
    void Start() override { out->push_back(Owner()->Name() + " Start"); }
    void OnDestroy() override { out->push_back(Owner()->Name() + " OnDestroy"); }
};

class SceneManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"LoginScene", "LobbyScene"}) {
            // The builder owns its copy of the name but reaches ev through this fixture, so it has
            // to be registered anew for each test.
            SceneManager::Register(name, [this, scene = std::string(name)] {
                GameObject* controller = GameObject::Create("SceneController");
                Driver* d = controller->AddComponent<Driver>(&ev);
                d->mode = scene;  // set after AddComponent, seen by Awake
                GameObject::Create(scene + " Panel", GameObject::Create("UI Root"));
            });
        }
    }
    Events ev;
};

}  // namespace

TEST_F(SceneManagerTest, LoadingAtTheEndOfTheFrameReplacesTheSceneAndKeepsKeptObjects) {
    GameObject* web = GameObject::Create("WebServer");
    web->AddComponent<Driver>(&ev);
    GameObject::DontDestroyOnLoad(web);
    GameObject* stray = GameObject::Create("Stray");

    auto login = SceneManager::LoadScene("LoginScene");
    EXPECT_EQ(SceneManager::PendingName(), "LoginScene");
    EXPECT_FALSE(login->IsDone());
    // The request itself builds nothing; the controller exists only once the next frame has run.
    EXPECT_EQ(GameObject::Find("SceneController"), nullptr);
    Frames(1);
    EXPECT_TRUE(login->IsDone());
    EXPECT_FALSE(login->Failed());
    EXPECT_EQ(login->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::CurrentName(), "LoginScene");
    EXPECT_EQ(SceneManager::PendingName(), "");
    EXPECT_NE(GameObject::Find("UI Root/LoginScene Panel"), nullptr);
    // Looked up by name, because the load destroyed the object and the old pointer must not be
    // followed.
    EXPECT_EQ(GameObject::Find("Stray"), nullptr);
    (void)stray;

    SceneManager::LoadScene("LobbyScene");
    Frames(2);
    EXPECT_EQ(GameObject::Find("UI Root/LoginScene Panel"), nullptr);
    EXPECT_NE(GameObject::Find("UI Root/LobbyScene Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("WebServer"), web);
    // WebServer shows one Awake, one Start and no OnDestroy over both loads. The old controller's
    // OnDestroy comes before the new one's Awake, so two controllers are not live together.
    EXPECT_EQ(ev, (Events{"WebServer Awake mode=", "WebServer Start", "SceneController Awake mode=LoginScene",
                          "SceneController Start", "SceneController OnDestroy", "SceneController Awake mode=LobbyScene",
                          "SceneController Start"}));
}

TEST_F(SceneManagerTest, UnknownReplacedAndFailingLoadsCompleteAsFailed) {
    auto unknown = SceneManager::LoadScene("LoadingScene");
    // A name without a builder still yields an operation, one that has failed already, so the
    // caller gets its answer without running a frame.
    EXPECT_TRUE(unknown->Failed());
    EXPECT_EQ(Count(engine::LogType::Error), 1);

    auto first = SceneManager::LoadScene("LoginScene");
    auto second = SceneManager::LoadScene("LobbyScene");
    // The newer request takes the place of the waiting one, whose operation fails at once instead
    // of staying open.
    EXPECT_TRUE(first->Failed());
    Frames(1);
    EXPECT_FALSE(second->Failed());
    EXPECT_EQ(SceneManager::CurrentName(), "LobbyScene");

    SceneManager::Register("Broken", [] {
        GameObject::Create("Half");
        throw std::runtime_error("bad layout");
    });
    auto broken = SceneManager::LoadScene("Broken");
    Frames(1);
    EXPECT_TRUE(broken->Failed());
    // A throwing builder is not rolled back: the name has changed and the objects it made so far
    // stay.
    EXPECT_EQ(SceneManager::CurrentName(), "Broken");
    EXPECT_NE(GameObject::Find("Half"), nullptr);
    ASSERT_EQ(Count(engine::LogType::Exception), 1);
    EXPECT_NE(logged.back().stack.find("builder of scene \"Broken\""), std::string::npos);
}

TEST_F(SceneManagerTest, ALoadAskedForWhileBuildingWaitsForTheNextFrame) {
    SceneManager::Register("Bounce", [] { SceneManager::LoadScene("LoginScene"); });
    SceneManager::LoadScene("Bounce");
    // Bounce is built in frame 1 and its own request is served in frame 2, so a builder that asks
    // for a load cannot loop within one frame.
    Frames(1);
    EXPECT_EQ(SceneManager::CurrentName(), "Bounce");
    Frames(1);
    EXPECT_EQ(SceneManager::CurrentName(), "LoginScene");
    EXPECT_TRUE(SceneManager::IsRegistered("Bounce"));
    // Registering a null builder takes the name out again.
    SceneManager::Register("Bounce", nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("Bounce"));
}

namespace {

// A fader as the game uses one: steps at each end of frame, loads at full black, fades back in.
engine::Task Fade(std::string scene, Events& ev) {
    float t = 0;
    co_await engine::Wait::EndOfFrame();
    while (t < 1) {
        co_await engine::Wait::EndOfFrame();
        // With the test's 0.05 s frames this adds 0.05 / 0.5 = 0.1, so t reaches 1 after ten
        // steps; min stops rounding from carrying it past.
        t = std::min(1.0f, t + engine::Time::DeltaTime() / 0.5f);
    }
    SceneManager::LoadScene(scene);
    ev.push_back("load asked at frame " + std::to_string(engine::Time::FrameCount()));
    while (t > 0) {
        co_await engine::Wait::EndOfFrame();
        t = std::max(0.0f, t - engine::Time::DeltaTime() / 0.5f);
    }
    ev.push_back("faded in at frame " + std::to_string(engine::Time::FrameCount()));
}

}  // namespace

TEST_F(SceneManagerTest, AKeptFaderLoadsAtFullBlackAndOutlivesTheLoad) {
    SceneManager::LoadScene("LoginScene");
    Frames(1);
    GameObject* fader = GameObject::Create("AutoFade");
    GameObject::DontDestroyOnLoad(fader);
    // The count is 1 here. Frame 2 passes the empty wait, frames 3 to 12 raise t to 1 and ask for
    // the load, and frames 13 to 22 lower it to 0.
    const auto handle = fader->StartTask(Fade("LobbyScene", ev));
    ev.clear();
    Frames(25, 0.05f);  // an empty first step, 10 frames out (0.5 s), the load, 10 frames in
    // Keeps the fader's two notes and the new controller's Awake, whose place between them proves
    // that the load happened during the fade.
    std::erase_if(ev, [](const std::string& e) {
        return !e.starts_with("load") && !e.starts_with("faded") && !e.ends_with("Awake mode=LobbyScene");
    });
    EXPECT_EQ(ev, (Events{"load asked at frame 12", "SceneController Awake mode=LobbyScene", "faded in at frame 22"}));
    EXPECT_FALSE(engine::Tasks::IsRunning(handle));
    EXPECT_EQ(SceneManager::CurrentName(), "LobbyScene");
}

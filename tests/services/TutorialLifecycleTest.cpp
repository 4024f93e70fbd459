// The tutorial's ways in and out through the scenes: the lobby entered on the sandbox, and the
// skip buttons of the lobby and the run, which send the skip (or, after a cleared tutorial, need
// none) and whose answer brings back the real shelter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "explore/PlaySceneFixture.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "shell/WebServer.h"

namespace {

constexpr const char* kSkipPath = "play/user/updateTutorialProcType";
constexpr const char* kSkipAnswer = R"({"ret":{},"global":{"onUser":{"tutorialProcType":1}}})";

void Click(std::string_view path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::UiButton>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->Enabled()) << path;
    button->Click();
}

const std::string kSkipButton = std::string(TutorialManager::kPanelName) + "/" + std::string(TutorialManager::kSkipButton);

std::vector<std::int32_t> Serials() {
    std::vector<std::int32_t> serials;
    for (const auto& c : PlayerManager::GetInst().m_lCharacterList) serials.push_back(c->m_iId);
    return serials;
}

class TutorialLifecycleTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        TutorialManager::SetScript([this](TutorialManager&, int step) { steps.push_back(step); });
        m_server.Answer(kSkipPath, kSkipAnswer);
        realSerials = Serials();
        realGold = PlayerManager::GetInst().GetGold();
        ASSERT_FALSE(realSerials.empty());
    }
    // The scene load at the end of the frame, then the new scene's first frame.
    static void Reload() {
        engine::FrameLoop::Tick(0.001f);
        engine::FrameLoop::Tick(0.001f);
    }
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
    // The lobby on the real shelter again, the tutorial panel hidden.
    void ExpectRealLobby() {
        EXPECT_FALSE(TutorialManager::Instance()->isEnable());
        EXPECT_EQ(Serials(), realSerials);
        EXPECT_EQ(PlayerManager::GetInst().GetGold(), realGold);
        LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
        ASSERT_NE(lobby, nullptr);
        EXPECT_FALSE(lobby->m_pTutorialPanel->ActiveSelf());
    }

    std::vector<int> steps;
    std::vector<std::int32_t> realSerials;
    int realGold = 0;
};

}  // namespace

// The lobby reloads on the sandbox: its one citizen walks the shelter, the tutorial panel and its
// skip button show and step 100 runs. The skip is sent as still running and its answer reloads the
// lobby on the real shelter.
TEST_F(TutorialLifecycleTest, TheLobbysSkipIsSentAndItsAnswerBringsBackTheRealShelter) {
    PlayerManager::GetInst().m_isClearTutorial = false;
    TutorialManager::Instance()->StartTutorial();
    Reload();
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Serials(), (std::vector<std::int32_t>{TutorialManager::kCitizenSerial}));
    ASSERT_EQ(lobby->m_lCharacterUnitList.size(), 1u);
    EXPECT_TRUE(lobby->m_pTutorialPanel->ActiveSelf());
    EXPECT_EQ(steps, (std::vector<int>{100}));
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 0);
    const std::size_t quiet = m_server.RequestCount();
    for (int frame = 0; frame < 150; ++frame) engine::FrameLoop::Tick(0.02f);  // 3 s in the sandbox
    EXPECT_EQ(m_server.RequestCount(), quiet) << "the sandbox lobby sends nothing of its own";

    // The skip stays usable at every step; a refused skip (the server client's own message, then
    // the lobby's) leaves the tutorial running with a message that can be closed, and the skip
    // may be tried again.
    TutorialManager::LockAllUIBtn();
    for (const int refusal : {98, 5}) {
        m_server.AnswerError(kSkipPath, refusal);
        ASSERT_NO_FATAL_FAILURE(Click(kSkipButton));
        EXPECT_EQ(Sent(), R"(user/updateTutorialProcType {"tutorialProcType":1,"isOnGoing":true})");
        EXPECT_TRUE(TutorialManager::Instance()->isEnable()) << refusal;
        const std::string ok = "UI Root/FeedbackPanel/OkBack";
        ASSERT_TRUE(engine::GameObject::Find(ok)->ActiveSelf()) << refusal;
        ASSERT_NO_FATAL_FAILURE(Click(ok + "/OkBtn"));
        EXPECT_FALSE(engine::GameObject::Find(ok)->ActiveSelf()) << refusal;
        TutorialManager::LockAllUIBtn();
    }
    m_server.Answer(kSkipPath, kSkipAnswer);
    ASSERT_NO_FATAL_FAILURE(Click(kSkipButton));
    EXPECT_EQ(Sent(), R"(user/updateTutorialProcType {"tutorialProcType":1,"isOnGoing":true})");
    Reload();
    ExpectRealLobby();
}

// A replay after the tutorial was cleared leaves at once, without a request.
TEST_F(TutorialLifecycleTest, AReplayOfAClearedTutorialSkipsWithoutARequest) {
    PlayerManager::GetInst().m_isClearTutorial = true;
    TutorialManager::Instance()->StartTutorial();
    Reload();
    const std::size_t before = m_server.RequestCount();
    ASSERT_NO_FATAL_FAILURE(Click(kSkipButton));
    Reload();
    EXPECT_EQ(m_server.RequestCount(), before);
    ExpectRealLobby();
}

// The run's skip sends the type alone through the run's request class; its answer ends the
// tutorial and the lobby comes back on the real shelter. A refusal changes nothing.
TEST_F(TutorialLifecycleTest, TheRunsSkipIsSentAndItsAnswerEndsTheTutorial) {
    PlayerManager::GetInst().m_isClearTutorial = false;
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->StartTutorial();
    Reload();
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->m_pTutorialPanel->ActiveSelf());
    engine::FrameLoop::Tick(0.001f);
    Screenshot("tutorial_run_skip.png");

    m_server.AnswerError(kSkipPath, 5);
    ASSERT_NO_FATAL_FAILURE(Click(kSkipButton));
    EXPECT_EQ(Sent(), R"(user/updateTutorialProcType {"tutorialProcType":1})");
    EXPECT_TRUE(tutorial->isEnable());
    EXPECT_NE(SceneController::Find<PlayScene_Controller>(), nullptr);

    m_server.Answer(kSkipPath, kSkipAnswer);
    ASSERT_NO_FATAL_FAILURE(Click(kSkipButton));
    EXPECT_EQ(Sent(), R"(user/updateTutorialProcType {"tutorialProcType":1})");
    Reload();
    ExpectRealLobby();
}

// What the first steps show, drawn to files of the build folder: the first page over the sandbox
// lobby, then the page passed and the menu button freed with its cursor, all else locked.
TEST_F(TutorialLifecycleTest, AScreenshotOfTheFirstPageAndTheMenuCursor) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->StartTutorial();
    Reload();
    TutorialManager::LockAllUIBtn();
    tutorial->OpenTutorialPagePanel("1");
    ASSERT_NO_FATAL_FAILURE(Click("TutorialPanel/TutorialBack_1(Clone)/NextStepBtn"));
    engine::FrameLoop::Tick(0.001f);
    Screenshot("tutorial_page_1.png");
    for (int page = 2; page <= 3; ++page) ASSERT_NO_FATAL_FAILURE(Click("TutorialPanel/TutorialBack_1(Clone)/NextStepBtn"));
    engine::FrameLoop::Tick(0.001f);
    engine::GameObject* menu = engine::GameObject::Find("UI Root/BasicPanel/BelowMenus/MenuPopupBtn");
    ASSERT_NE(menu, nullptr);
    TutorialManager::LockAllUIBtn();
    tutorial->UnlockUIBtn(menu, 60, 0);
    EXPECT_TRUE(menu->GetComponent<engine::UiButton>()->Enabled());
    EXPECT_FALSE(engine::GameObject::Find("UI Root/BasicPanel/BelowMenus/MenuGrid/MapSelectBtn")->GetComponent<engine::UiButton>()->Enabled());
    for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.02f);
    Screenshot("tutorial_menu_cursor.png");
}

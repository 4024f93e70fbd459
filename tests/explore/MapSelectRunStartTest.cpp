// From the map selection panel to a run, headless, against the local server's stored accounts:
// a new guest opens the panel, picks a map, goes on through the explore type panel to the citizen
// list, and the run's start request (the citizen sheet's, stood in for here) takes the citizen out
// to "PlayScene" on the map chosen on the panel. The next map is unlocked from the panel too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameState.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "engine/UiButton.h"
#include "engine/UiToggle.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/PlayScene_Controller.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/MapManager.h"
#include "shell/LoginScene_WebRequest.h"
#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "support/ExploreStepsRecorder.h"
#include "support/TempFolder.h"

namespace {

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

class MapSelectRunStartTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        auto store = stubserver::AccountStore::Open(m_folder.Path());
        ASSERT_TRUE(store) << store.Error();
        auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
        ASSERT_TRUE(tables) << tables.Error();
        ASSERT_TRUE(stubserver::LocalPlay::InstallStored(m_server, kAnswers, std::move(store).Value(),
                                                         std::make_shared<const stubserver::ShelterTables>(std::move(tables).Value())));
        // A fresh login, as the login scene makes it: the per-login state dropped, the tables
        // read again, a new guest registered.
        GameState::DropLoginState();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");  // the game's layouts again
        WebServer* web = WebServer::Instance();
        web->StartWebRequest("regist", LoginScene_WebRequest::RegistBody("Runner"), false, WebServer::Type::Auth);
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
        ASSERT_EQ(PlayerManager::GetInst().m_lCharacterList.size(), 1u) << "the new guest's first citizen";
    }
    static void Click(const engine::GameObject* part) {
        ASSERT_NE(part, nullptr);
        part->GetComponent<engine::UiButton>()->Click();
    }
    static bool Idle() {
        return FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); });
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(MapSelectRunStartTest, TheChosenMapIsTheRunsMap) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto* handlers = lobby->Owner()->GetComponent<LobbyExploreRequests>();
    auto* sheet = ExploreStepsRecorder::Install(lobby->Owner());
    // The sheet's hand-over: the run loads once the prepare buffs are counted down.
    int handedOver = 0;
    sheet->m_onMinusPrepareBuff = [&handedOver] {
        ++handedOver;
        engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
    };

    handlers->OpenMapSelectPanel();
    LobbyScene_MapSelectPanel* panel = LobbyExploreRequests::MapSelectPanel();
    ASSERT_NE(panel, nullptr);
    // The next map unlocks for its price from the panel (map 2: one open gold room, 1000 gold).
    PlayerManager::GetInst().SetGold(std::max(PlayerManager::GetInst().GetGold(), 1000));
    panel->MapIcon(2)->GetComponent<engine::UiToggle>()->SetValue(true);
    Click(panel->Part("Unlock/UnlockBtn"));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(MapManager::GetInst().GetMapData(2)->m_isLock) << "the server's answer applied";
    ASSERT_TRUE(handlers->IsMapSelectPanelOpen());

    // Map 1 chosen, then the explore type panel and on to the citizen list.
    panel->MapIcon(1)->GetComponent<engine::UiToggle>()->SetValue(true);
    Click(panel->Part("Start/StartBtn"));
    Click(panel->Part("ExploreTypeSelect/ExploreReadyBtn"));
    EXPECT_FALSE(handlers->IsMapSelectPanelOpen());
    ASSERT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());

    // The citizen chosen there goes on the run.
    lobby->m_pSelectCharacter = PlayerManager::GetInst().m_lCharacterList.front();
    lobby->m_pLobbyWebRequest->ExploreStart(MapManager::kPlayNormal, false);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m_server.Requests().back().path, "explore/start");
    EXPECT_EQ(handedOver, 1);
    engine::FrameLoop::Tick(0.001f);  // built
    engine::FrameLoop::Tick(0.001f);  // first frame and set-up
    const PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    ASSERT_NE(run, nullptr) << "the run scene";
    EXPECT_EQ(PlayerManager::GetInst().m_iLastQuestId, 1);
    EXPECT_EQ(run->m_dStageMap.size(), MapManager::GetInst().GetMapData(1)->m_aStageData.size()) << "map 1's stages";
    EXPECT_EQ(PlayerManager::GetInst().m_pSelectCharacter->m_iExploreWaitType, 2) << "out on the run";
}

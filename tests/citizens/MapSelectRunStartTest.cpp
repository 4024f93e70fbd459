// From the map selection panel to a run, headless, against the local server's stored accounts:
// a new guest opens the panel, picks a map, goes on through the explore type panel to the citizen
// list, taps its citizen's row, and the citizen sheet's start button takes the citizen out to
// "PlayScene" on the map chosen on the panel. The next map is unlocked from the panel too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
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

    TempFolder m_folder;
};

}  // namespace

TEST_F(MapSelectRunStartTest, TheChosenMapIsTheRunsMap) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto* handlers = lobby->Owner()->GetComponent<LobbyExploreRequests>();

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

    // The citizen's row opens the sheet, whose start button sends the run out.
    LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
    ASSERT_NE(list, nullptr);
    engine::FrameLoop::Tick(0.001f);  // the rows are made
    const std::vector<engine::UiCell*> rows = list->m_pReuseGrid->Cells();
    ASSERT_EQ(rows.size(), 1u) << "the guest's one citizen";
    static_cast<LobbyScene_CitizenListContent*>(rows.front())->OnClick();
    LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
    ASSERT_TRUE(sheet && sheet->IsShown());
    EXPECT_EQ(sheet->GetPanelState(), LobbyScene_CitizenInfoPanel::PanelState::ExploreSelect);
    Click(sheet->Owner()->FindChild("ExploreBack/StartBtn"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m_server.Requests().back().path, "explore/start");
    // The fade out, the load and the run's first frame and set-up.
    const PlayScene_Controller* run = nullptr;
    for (int frame = 0; frame < 100 && !run; ++frame) {
        engine::FrameLoop::Tick(0.05f);
        run = SceneController::Find<PlayScene_Controller>();
    }
    engine::FrameLoop::Tick(0.001f);
    ASSERT_NE(run, nullptr) << "the run scene";
    EXPECT_EQ(PlayerManager::GetInst().m_iLastQuestId, 1);
    EXPECT_EQ(run->m_dStageMap.size(), MapManager::GetInst().GetMapData(1)->m_aStageData.size()) << "map 1's stages";
    EXPECT_EQ(PlayerManager::GetInst().m_pSelectCharacter->m_iExploreWaitType, 2) << "out on the run";
}

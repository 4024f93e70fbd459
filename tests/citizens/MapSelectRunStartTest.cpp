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
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/PlayScene_Controller.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/StoredLobbyFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/MapManager.h"

namespace {

class MapSelectRunStartTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoredLobbyFixture::SetUp());
        ASSERT_EQ(PlayerManager::GetInst().m_lCharacterList.size(), 1u) << "the new guest's first citizen";
    }
    static void Click(const engine::GameObject* part) {
        ASSERT_NE(part, nullptr);
        part->GetComponent<engine::UiButton>()->Click();
    }
};

}  // namespace

TEST_F(MapSelectRunStartTest, TheChosenMapIsTheRunsMap) {
    lobby = Enter();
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

// The lobby's seams as the game's modules bind them: every interface the lobby (and the shell and
// world state below it) asks of a part built elsewhere has its binding once the lobby is entered,
// every panel of the hub has an object to show (its placeholder until a part owns it), and the
// menu buttons reach their bindings: the mailbox fetch, the tower ranks, the promotion code and the
// monster defence's give-up are sent or asked, the other buttons open their panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyCitizenInfo.h"
#include "lobby/LobbyEventAnswers.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbyMapSelect.h"
#include "lobby/LobbyMenuAnswers.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbySceneSteps.h"
#include "lobby/LobbySelection.h"
#include "lobby/PvPControlPanels.h"
#include "lobby/RewardResultOpener.h"
#include "model/InventoryManager.h"
#include "model/MonsterDefenceLobby.h"
#include "model/MonsterDefenceManager.h"
#include "model/RoomManager.h"
#include "model/StorageManager.h"
#include "shell/AdManager.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_ImgOkCanel.h"
#include "shell/UI_OkCancel.h"
#include "shell/WebServer.h"
#include "support/SeamBindings.h"

namespace {

using Hub = LobbyHubPanel::Id;

class LobbySeamsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        ASSERT_NE(lobby = Enter(), nullptr);
        m_server.ClearRequests();
    }
    void Click(std::string_view path) {
        engine::GameObject* button = lobby->m_pBasicPanel->Owner()->FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_NE(button->GetComponent<engine::UiButton>(), nullptr) << path;
        button->GetComponent<engine::UiButton>()->Click();
    }
    // The paths sent since the last look.
    std::vector<std::string> Paths() {
        EXPECT_TRUE(Idle());
        std::vector<std::string> paths;
        for (const auto& r : m_server.Requests()) paths.push_back(r.path);
        m_server.ClearRequests();
        return paths;
    }

    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(LobbySeamsTest, EverySeamOfTheLobbyIsBoundAndEveryHubPanelHasItsObject) {
    const std::vector<SeamCheck> seams = {
        OnDriver<LobbySceneSteps>(),
        OnDriver<LobbyAlarmSteps>(),
        OnDriver<LobbyHubRequests>(),
        OnDriver<LobbyCitizenInfo>(),
        OnDriver<LobbyMapSelect>(),
        OnDriver<LobbyAnswerHost>(),
        OnDriver<LobbyGoldEffects>(),
        OnDriver<LobbySelection>(),
        OnDriver<RewardResultOpener>(),
        OnDriver<LobbyFloorAnswers>(),
        OnDriver<LobbyMenuAnswers>(),
        OnDriver<LobbyEventAnswers>(),
        {"PvPControlPanels", [] {
             const engine::GameObject* control = engine::GameObject::Find(PvPControlPanels::kObjectName);
             return control && control->GetComponent<PvPControlPanels>();
         }},
        // The shell's and the world state's seams in the lobby.
        OnDriver<SceneDialogHost>(),
        OnDriver<InAppManager::SceneHost>(),
        OnDriver<AdManager::SceneHost>(),
        OnDriver<WebServer::LobbyHost>(),
        OnDriver<WebServer::GuideAlarmHost>(),
        OnDriver<UI_ImgOkCanel::LobbyHost>(),
        OnDriver<RoomManager::SceneHost>(),
        OnDriver<InventoryManager::SceneHost>(),
        OnDriver<MonsterDefenceLobby>(),
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
    // The reward reveal is made by its opener each time (RewardResultOpener).
    for (int id = 0; id <= static_cast<int>(Hub::DecomposeItemList); ++id) {
        if (static_cast<Hub>(id) == Hub::RewardResult) continue;
        EXPECT_NE(lobby->HubObject(static_cast<Hub>(id)).Get(), nullptr) << "hub panel " << id;
    }
}

TEST_F(LobbySeamsTest, TheMenuButtonsReachTheirBindings) {
    // The mailbox fetches when its count has changed since the last fetch.
    StorageManager& storage = StorageManager::GetInst();
    storage.m_iNowStorageCount = 2;
    storage.m_iOldStorageCount = 0;
    lobby->StorageCountUpdate();
    Click("TopMenu/StorageBtn");
    EXPECT_EQ(Paths(), std::vector<std::string>{"post/gets"});
    // The tower's button is hidden while no part owns the tower's panel: its handler directly.
    if (lobby->HubOwner(Hub::InfinityShelter))
        Click("TopMenu/InfinityTower");
    else
        lobby->OnClick_InfinityTower();
    EXPECT_EQ(Paths(), std::vector<std::string>{"infinityExplore/getInfinityRank"});
    // The promotion code's input is in the settings panel, not built yet: its request directly.
    SceneController::Find<LobbyHubRequests>()->PromoWithTovik("CODE42");
    EXPECT_EQ(Paths(), std::vector<std::string>{"event/promoDhOpenWithTovik"});

    // The buttons of panels: the citizen list of everyone, the banish points in their menu state,
    // the monster defence and the collection events (the hub's placeholders while no part owns
    // them, their buttons hidden: their handlers directly).
    const struct {
        const char* button;
        std::function<void(LobbyScene_Controller&)> press;
        Hub opens;
        int state;  // the state the owner reports, -1 for a placeholder
    } cases[] = {
        {"TopMenu/CitizenCount", [](LobbyScene_Controller& l) { l.CitizenAllShowBtn(); }, Hub::CitizenList, 2},
        {"BelowMenus/SubMenuGrid/BanishPointBtn", [](LobbyScene_Controller& l) { l.OpenMenuBanishPointPanel(); }, Hub::BanishPoint, 4},
        {"TopMenu/MonsterDefence", [](LobbyScene_Controller& l) { l.OnClick_MonsterDefence(); }, Hub::MonsterDefence, -1},
        {"TopMenu/CollectionEventButton", [](LobbyScene_Controller& l) { l.OnClick_OpenCollection(); }, Hub::CollectionEvent, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (lobby->HubOwner(c.opens)) {
            Click(c.button);
        } else {
            EXPECT_FALSE(lobby->m_pBasicPanel->Owner()->FindChild(c.button)->ActiveSelf()) << "hidden while unbuilt";
            c.press(*lobby);
        }
        EXPECT_TRUE(lobby->IsHubPanelOpen(c.opens));
        const LobbyHubPanel* owner = lobby->HubOwner(c.opens);
        EXPECT_EQ(owner ? owner->PanelState(c.opens) : -1, c.state);
        lobby->CloseHubPanel(c.opens);
    }

    // During a monster-defence game its give-up button asks, with the game paused.
    MonsterDefenceManager::Instance()->isPlaying = true;
    lobby->SetActiveMonsterDefenceGiveUp(true);
    Click("MonsterDefenceGiveUpButton");
    const engine::GameObject* asked = lobby->FeedBackPanel()->Owner()->FindChild(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_TRUE(asked && asked->ActiveSelf());
    EXPECT_EQ(asked->GetComponent<UI_OkCancel>()->m_pState, UI_OkCancel::State::MonsterDefenceGiveUp);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
}

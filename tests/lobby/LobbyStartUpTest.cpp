// The lobby's start-up beyond the floor stack: the steps of the alarms, the popup queue, the random
// event, the HP check and the special offer (own view only but the last), the banish points handed
// to their panel, the production button, and the first guide cursors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SceneParts.h"
#include "engine/io/Settings.h"
#include "lobby/LobbySceneFixture.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Calls = std::vector<std::string>;

// The banish-point panel's part: keeps what the start-up hands it.
class BanishPanel : public engine::Cloneable<BanishPanel>, public LobbyHubPanel {
public:
    bool OwnsPanel(Id panel) const override { return panel == Id::BanishPoint; }
    void OpenPanel(Id, const Args&) override {}
    void ClosePanel(Id) override {}
    void Refresh(Id, const Args& args) override { points = args.id; }
    std::int64_t points = -1;
};

class LobbyStartUpTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        SceneParts::Register(LobbyScene_Controller::kSceneName, "test steps", [] {
            engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
            if (!driver) return;
            LobbyCallRecorder::Install(*driver);
            // The test's banish panel in place of the real one, which reads the points itself.
            for (LobbyHubPanel* part : driver->GetComponents<LobbyHubPanel>())
                if (part->OwnsPanel(LobbyHubPanel::Id::BanishPoint)) driver->RemoveComponent(dynamic_cast<engine::Component*>(part));
        });
        SceneParts::RegisterComponent<BanishPanel>(LobbyScene_Controller::kSceneName, "test banish panel");
    }
    static Calls StartSteps(const LobbyScene_Controller& lobby) {
        Calls steps;
        for (const auto& call : lobby.Owner()->GetComponent<LobbyCallRecorder>()->m_lCalls) {
            if (call != "StorageGet") steps.push_back(call);
        }
        return steps;
    }
    static bool Guided(const LobbyScene_Controller& lobby, const engine::GameObject* target) {
        return std::any_of(lobby.m_lGuideTransList.begin(), lobby.m_lGuideTransList.end(),
                           [&](const auto& focus) { return focus.m_pTrans.Get() && focus.m_pTrans->Owner() == target; });
    }
};

}  // namespace

TEST_F(LobbyStartUpTest, TheOwnViewRunsTheLobbyStepsAndARaidViewOnlyTheSpecialOffer) {
    PlayerManager::GetInst().SetBanishPoint(37);
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(StartSteps(*lobby),
              (Calls{"RandomEventCheck", "CitizenHpCheck", "InitAlarms", "LobbySceneStepCheck", "CheckSpecialProduct"}));
    EXPECT_EQ(lobby->Owner()->GetComponent<BanishPanel>()->points, 37);
    // The production button shows one of its faces from the start.
    const bool remain = lobby->m_pCreateBtn->FindChild("RemainTime")->ActiveSelf();
    EXPECT_NE(remain, lobby->m_pCreateBtn->FindChild("Create")->ActiveSelf());

    lobby = Enter(SceneTransManager::ViewPoint::eAttackerView);
    EXPECT_EQ(StartSteps(*lobby), (Calls{"CheckSpecialProduct"}));
}

TEST_F(LobbyStartUpTest, TheFirstGuideCursorsFollowTheStoredGuideSteps) {
    const auto menuButton = [](const LobbyScene_Controller& lobby) {
        return lobby.m_pBelowMenus->FindChild("MenuPopupBtn");
    };
    // A new player (no "ExploreStart", "GuideStep" 1): the menu button.
    LobbyScene_Controller* lobby = Enter();
    EXPECT_TRUE(Guided(*lobby, menuButton(*lobby)));
    engine::Settings::SetInt("ExploreStart", 1);
    lobby = Enter();
    EXPECT_FALSE(Guided(*lobby, menuButton(*lobby)));

    // The workshop's first opening waits: its guide position on floor 1.
    engine::Settings::SetInt("FirstWorkShop", 1);
    lobby = Enter();
    const engine::GameObject* workshop = lobby->GetRoomByNowFloor(1)->Owner()->FindChild("workshop/guidePos");
    ASSERT_NE(workshop, nullptr);
    EXPECT_TRUE(Guided(*lobby, workshop));
    engine::Settings::SetInt("FirstWorkShop", 0);
    lobby = Enter();
    EXPECT_FALSE(Guided(*lobby, workshop = lobby->GetRoomByNowFloor(1)->Owner()->FindChild("workshop/guidePos")));

    // Guide step 5: floor record 4 once it can be unlocked, until the gold guide is done.
    SetFloors(3, true);
    const auto floor4 = RoomManager::GetInst().GetRoomFloorData(4);
    floor4->m_aUnlockConditionId.clear();
    PlayerManager::GetInst().SetGold(floor4->m_iUnlockGold);
    engine::Settings::SetInt("GuideStep", 5);
    lobby = Enter();
    EXPECT_TRUE(Guided(*lobby, lobby->GetRoomById(4)->Owner()));
    engine::Settings::SetInt("CreateGold", 1);
    lobby = Enter();
    EXPECT_FALSE(Guided(*lobby, lobby->GetRoomById(4)->Owner()));
}

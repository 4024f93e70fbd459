// The tutorial's way out (the lobby reloaded in the player's own view on the managers' state) and
// the unlock of every control under "UI Root".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"
#include "support/GameReset.h"

namespace {

std::vector<std::string> loaded;
void Record(std::string_view scene) { loaded.emplace_back(scene); }

class TutorialManagerTest : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

}  // namespace

TEST_F(TutorialManagerTest, SkippingEndsTheTutorialAndReloadsTheLobbyInTheOwnView) {
    loaded.clear();
    SceneTransManager::SetSceneLoader(&Record);
    RoomManager::GetInst().m_lRoomFloorData.push_back(std::make_shared<RoomManager::RoomFloorData>());
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->StartTutorial();
    tutorial->DelayTutorial(5);
    tutorial->SkipTutorial();
    EXPECT_FALSE(tutorial->isEnable());
    EXPECT_EQ(loaded, (std::vector<std::string>{"LobbyScene"}));
    EXPECT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), SceneTransManager::ViewPoint::ePlayerView);
    EXPECT_EQ(SceneTransManager::GetInst().GetRoomFloorDataList().size(), 1u);
}

TEST_F(TutorialManagerTest, UnlockAllUIBtnEnablesEveryButtonAndButtonlessColliderUnderTheUiRoot) {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    engine::GameObject* panel = engine::GameObject::Create("Panel", root);
    auto* button = engine::GameObject::Create("Btn", panel)->AddComponent<engine::UiButton>();
    auto* box = engine::GameObject::Create("Box", panel)->AddComponent<engine::BoxCollider2D>();
    auto* outside = engine::GameObject::Create("Elsewhere")->AddComponent<engine::UiButton>();
    button->SetEnabled(false);
    box->SetEnabled(false);
    outside->SetEnabled(false);
    TutorialManager::UnlockAllUIBtn();
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(outside->Enabled());
}

// The battle folder's seams as the game's modules bind them in the lobby: what the battle answers
// and the defence's confirmations ask of it, and the PvP control's panels on "PvPController"; and
// in the invasion scene, its end answer's handlers and the dialogs they open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InvasionSceneAnswers.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/LobbyBattleAnswers.h"
#include "battle/MonsterDefenceHost.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/PvPControlPanels.h"
#include "model/InvasionManager.h"
#include "shell/SceneDialogHost.h"
#include "support/SeamBindings.h"

namespace {

class BattleSeamsTest : public LobbySceneFixture {};

}  // namespace

TEST_F(BattleSeamsTest, TheLobbyHasEveryBattleSeamBound) {
    ASSERT_NE(Enter(), nullptr);
    const std::vector<SeamCheck> seams = {
        OnDriver<LobbyBattleAnswers>(),
        OnDriver<MonsterDefenceHost>(),
        {"PvPControlPanels", [] {
             const engine::GameObject* control = engine::GameObject::Find(PvPControlPanels::kObjectName);
             return control && control->GetComponent<PvPControlPanels>();
         }},
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
}

TEST_F(BattleSeamsTest, TheInvasionSceneHasItsSeamsBound) {
    ASSERT_NE(Enter(), nullptr);
    InvasionManager::GetInst().m_pNowSelectOccupation = InvasionManager::GetInst().GetNowActiveOccupation();
    engine::SceneManager::LoadScene(InvasionScene_Controller::kSceneName);
    engine::FrameLoop::Tick(0.001f);
    engine::FrameLoop::Tick(0.001f);
    ASSERT_NE(SceneController::Find<InvasionScene_Controller>(), nullptr) << "the battle module registers the scene";
    EXPECT_EQ(UnboundSeams({OnDriver<InvasionSceneAnswers>(), OnDriver<SceneDialogHost>()}), std::vector<std::string>{});
    ASSERT_NE(SceneDialogHost::Current(), nullptr);
    EXPECT_EQ(SceneDialogHost::Current()->DialogScene(), SceneDialogHost::Scene::Invasion);
}

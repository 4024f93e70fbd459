// The battle folder's seams as the game's modules bind them in the lobby: what the battle answers
// and the defence's confirmations ask of it, and the PvP control's panels on "PvPController".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/LobbyBattleAnswers.h"
#include "battle/MonsterDefenceHost.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/PvPControlPanels.h"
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

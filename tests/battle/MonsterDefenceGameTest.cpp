// A whole monster defence from the lobby, headless, only through the input layer and the local
// server's stored accounts: the top menu's button opens the panel (the stage ladder, today's count,
// a stage's rewards in the reward list), its start sends "monsterDefence/start" and clears the
// lobby for the fight; monsters walk in and the gate's citizen shoots them. With every hit roll
// hitting the stage is won, the banner's confirm sends "monsterDefence/exit" and the reveal shows
// the clear's gold; with every roll missing a monster reaches the gate and the stage is lost; a
// third start is given up by the give-up button and its dialog. The next login shows stage 2 and
// today's three starts, with the video mark on the start button. Pictures: defence_panel.png,
// defence_battle.png and defence_won.png in the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/LobbyMonsterDefence.h"
#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/MonsterDefenceGate.h"
#include "battle/MonsterDefencePanel.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRoot.h"
#include "explore/Monster.h"
#include "items/LobbyRewardPanels.h"
#include "items/RewardCheckPanel.h"
#include "items/RewardResultScene.h"
#include "lobby/StoredLobbyTaps.h"
#include "model/MonsterDefenceManager.h"
#include "support/LabelsInBoxes.h"

namespace {

using Event = engine::InputEvent;
using State = MonsterDefenceContent::State;

class MonsterDefenceGameTest : public StoredLobbyTaps {
protected:
    MonsterDefencePanel* OpenPanel() {
        Tap(lobby->m_pBasicPanel->Owner()->FindChild("TopMenu/MonsterDefence"));
        Frames(5);
        MonsterDefencePanel* panel = LobbyMonsterDefence::Panel();
        EXPECT_TRUE(panel && panel->IsShown()) << "the monster defence panel";
        return panel;
    }
    static std::vector<State> States(const MonsterDefencePanel& panel) {
        std::vector<State> out;
        for (const auto& row : panel.Rows()) out.push_back(row->state);
        return out;
    }
    // From the panel's start button to the banner; every hit roll is roll.
    LobbyScene_BattleResultPanel* Play(int roll, const std::string& picture = "") {
        MonsterDefencePanel* panel = OpenPanel();
        if (!panel) return nullptr;
        MonsterDefenceGate* gate = MonsterDefenceGate::Find();
        EXPECT_NE(gate, nullptr);
        if (!gate) return nullptr;
        gate->SetDraws([roll](int, int) { return roll; }, [](float min, float) { return min; });
        const std::size_t starts = Sent("monsterDefence/start");
        Tap(panel->Owner()->FindChild("BackGround/StartButton"));
        EXPECT_TRUE(Idle());
        EXPECT_EQ(Sent("monsterDefence/start"), starts + 1);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_TRUE(lobby->monsterDefenceGiveUpButton->ActiveSelf());
        EXPECT_FALSE(lobby->m_pBasicPanel->Owner()->FindChild("TopMenu")->ActiveSelf()) << "the menus go away";
        EXPECT_TRUE(lobby->m_isControllLock);
        LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
        bool pictured = picture.empty();
        for (int frame = 0; frame < 60 * 60 && !(banner && banner->IsShown()); ++frame) {
            Frame();
            if (!pictured && gate->Monsters().size() >= 2) {
                Frames(30);
                Screenshot(picture);
                pictured = true;
            }
        }
        EXPECT_TRUE(banner && banner->IsShown()) << "the result banner";
        EXPECT_FALSE(lobby->monsterDefenceGiveUpButton->ActiveSelf());
        return banner;
    }
    // The banner's confirm: "monsterDefence/exit", and the lobby back.
    void Confirm(LobbyScene_BattleResultPanel& banner) {
        const std::size_t exits = Sent("monsterDefence/exit");
        Tap(banner.Owner()->FindChild("MonsterDefence/ConfirmBtn"));
        EXPECT_TRUE(Idle());
        EXPECT_EQ(Sent("monsterDefence/exit"), exits + 1);
        EXPECT_FALSE(MonsterDefenceManager::Instance()->isPlaying);
        EXPECT_TRUE(MonsterDefenceGate::Find()->Monsters().empty());
        EXPECT_TRUE(lobby->m_pBasicPanel->Owner()->FindChild("TopMenu")->ActiveSelf()) << "the menus are back";
        EXPECT_FALSE(lobby->m_isControllLock);
    }
};

}  // namespace

TEST_F(MonsterDefenceGameTest, AStageIsWonLostAndGivenUpFromTheLobbyAndTheNextLoginKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
        a.tutorialProcType = 2;  // no tutorial offer over the lobby
        a.gold = 1000;
        Json& guard = a.citizens[1];
        guard["shelterFloorId"] = 1;
        guard["shelterRoomSlot"] = 1;
        guard["dex"] = 10;  // a shot every 0.5 s
        guard["str"] = 40;  // 10 a hit: a rat falls in four
    }));
    Frames(30);

    // The panel: stage 1 of six, the End mark after the last, today's starts.
    MonsterDefencePanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Frames(3);
    EXPECT_EQ(States(*panel), (std::vector<State>{State::Current, State::Lock, State::Lock, State::Lock, State::Lock, State::Lock,
                                                  State::End}));
    const engine::GameObject* root = panel->Owner();
    EXPECT_EQ(root->FindChild("BackGround/CurrentFloor")->GetComponent<engine::UiLabel>()->Text(), "LV.1");
    EXPECT_EQ(root->FindChild("BackGround/StartButton/Label_Count")->GetComponent<engine::UiLabel>()->Text(), "(0/3)");
    EXPECT_FALSE(root->FindChild("BackGround/StartButton/AD_Icon")->ActiveSelf());
    EXPECT_EQ(labels_in_boxes::Outside(root, "BackGround"), std::vector<std::string>{});
    Screenshot("defence_panel.png");
    // Stage 1's rewards in the reward list, over the panel.
    Tap(panel->Rows()[0]->Owner()->FindChild("RewardButton"));
    RewardCheckPanel* rewards = LobbyRewardPanels::RewardCheck();
    ASSERT_TRUE(rewards && rewards->IsShown());
    EXPECT_EQ(rewards->RowCount(), 1u) << "package 6: 500 gold";
    Tap(rewards->Owner()->FindChild("ButtonConfirm"));
    EXPECT_FALSE(rewards->IsShown());
    EXPECT_TRUE(panel->IsShown());
    Tap(root->FindChild("BackGround/CloseBtn"));
    EXPECT_FALSE(panel->IsShown());

    // Won: every shot hits.
    LobbyScene_BattleResultPanel* banner = Play(99, "defence_battle.png");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isWin);
    const MonsterDefenceGate& gate = *MonsterDefenceGate::Find();
    EXPECT_EQ(gate.Monsters().size(), 3u);
    for (const auto& monster : gate.Monsters()) EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Dead);
    Frames(10);
    Screenshot("defence_won.png");
    ASSERT_NO_FATAL_FAILURE(Confirm(*banner));
    EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, 2);
    EXPECT_EQ(Stored().gold, 1000 + 500);
    Frames(30);
    EXPECT_NE(SceneController::Find<RewardResultScene>()->Panel(), nullptr) << "the reveal of the clear";
    SceneController::Find<RewardResultScene>()->CloseRewardResultPanel();
    Frames(30);

    // Lost: every shot misses, and the first monster reaches the gate.
    banner = Play(0);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isWin);
    ASSERT_NO_FATAL_FAILURE(Confirm(*banner));
    EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, 2);

    // Given up: the run stops while the dialog asks, and OK brings the defeat.
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Tap(panel->Owner()->FindChild("BackGround/StartButton"));
    ASSERT_TRUE(Idle());
    Frames(60);
    Tap(lobby->monsterDefenceGiveUpButton.Get());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_FALSE(MonsterDefenceGate::Find()->Monsters().empty());
    const float x = engine::Transform::Of(MonsterDefenceGate::Find()->Monsters()[0]->Owner())->LocalPosition().x;
    Frames(30);
    EXPECT_EQ(engine::Transform::Of(MonsterDefenceGate::Find()->Monsters()[0]->Owner())->LocalPosition().x, x) << "held";
    const engine::GameObject* dialog = Dialog(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->FindChild("OkBtn"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    banner = LobbyScene_BattleResultPanel::Find();
    ASSERT_TRUE(banner && banner->IsShown());
    EXPECT_FALSE(banner->isWin);
    ASSERT_NO_FATAL_FAILURE(Confirm(*banner));

    // The next login: stage 2, three starts today, the video mark.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, 2);
    EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceSearchCnt, 3);
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Frames(30);
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Frames(3);
    EXPECT_EQ(States(*panel), (std::vector<State>{State::Clear, State::Current, State::Lock, State::Lock, State::Lock, State::Lock,
                                                  State::End}));
    EXPECT_FALSE(panel->Owner()->FindChild("BackGround/StartButton/Label_Count")->ActiveSelf());
    EXPECT_TRUE(panel->Owner()->FindChild("BackGround/StartButton/AD_Icon")->ActiveSelf());
}

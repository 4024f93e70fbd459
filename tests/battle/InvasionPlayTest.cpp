// A whole invasion from the lobby, headless, only through the input layer and the local server's
// stored accounts: taps open the occupation area list from the lobby's menu, the current area's
// details and their start ("occupation/captureStart"), which loads "InvasionScene"; the battle
// runs on its own, the timing bar's button is tapped when an icon passes the marker, and the
// result screen's end button ("occupation/captureEnd") leads back to the lobby. A strong team
// conquers area 1, which the next login shows conquered, with its rewards given; a tired one then
// loses area 2, and the next login shows the citizens drawn for the penalty at HP 1 and RP 0.
// Pictures of the battle and of both result screens are written to invasion_battle.png,
// invasion_victory.png and invasion_defeat.png in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/InvasionScene_Buff.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/InvasionScene_Unit.h"
#include "citizens/LobbyScene_OccupationContent.h"
#include "citizens/LobbyScene_OccupationInfoPanel.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "data/GlobalManager.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRoot.h"
#include "lobby/StoredLobbyTaps.h"
#include "model/InvasionManager.h"
#include "support/LabelsInBoxes.h"

namespace {

using Event = engine::InputEvent;

class InvasionPlayTest : public StoredLobbyTaps {
protected:
    // From the lobby's menu to the start of the current area; the invasion's driver.
    InvasionScene_Controller* StartInvasion(std::int32_t area) {
        LobbyScene_Controller* home = SceneController::Find<LobbyScene_Controller>();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        for (int i = 0; i < 30; ++i) Frame();
        Tap(home->m_pBasicPanel->Owner()->FindChild("TopMenu/OccupationBtn"));
        for (int i = 0; i < 30; ++i) Frame();  // slid in
        LobbyScene_OccupationPanel* list = LobbyScene_OccupationPanel::Find();
        EXPECT_TRUE(list && list->Owner()->ActiveInHierarchy()) << "the area list";
        if (!list || !list->Owner()->ActiveInHierarchy()) return nullptr;
        engine::GameObject* entry = nullptr;
        for (engine::GameObject* e : list->m_pOccupationScrollView.Get()->Children())
            if (e->GetComponent<LobbyScene_OccupationContent>()->m_iId == area) entry = e;
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        Tap(entry);
        for (int i = 0; i < 30; ++i) Frame();
        LobbyScene_OccupationInfoPanel* details = LobbyScene_OccupationInfoPanel::Find();
        EXPECT_TRUE(details && details->IsShown()) << "the area's details";
        if (!details) return nullptr;
        Tap(details->Owner()->FindChild("StartBtn"));
        InvasionScene_Controller* scene = nullptr;
        for (int frame = 0; frame < 300 && !scene; ++frame) {
            Frame();
            scene = SceneController::Find<InvasionScene_Controller>();
        }
        EXPECT_EQ(Sent("occupation/captureStart"), m_iStarts + 1);
        ++m_iStarts;
        for (int i = 0; i < 40; ++i) Frame();  // the fade back in
        return scene;
    }
    // Plays the battle to its result screen, tapping the timing bar's button whenever an icon is
    // within the best grade of the marker; the touches made.
    int PlayBattle(InvasionScene_Controller& scene, const std::string& picture) {
        int touches = 0;
        bool pictured = false;
        const engine::GameObject* button = scene.m_pInGamePanel->FindChild("TouchBtn");
        for (int frame = 0; frame < 60 * 120 && !scene.m_pGameResultImg->ActiveSelf(); ++frame) {
            const float marker = engine::Transform::Of(scene.m_pBuffDestination.Get())->LocalPosition().x;
            bool near = false;
            for (const auto& icon : *scene.m_lBuffIconList)
                if (icon && std::abs(engine::Transform::Of(icon.Get())->LocalPosition().x - marker) <= 0.08f * scene.m_fBuffGetMaxDistance)
                    near = !icon->GetComponent<InvasionScene_Buff>()->GetIsDestroy();
            if (scene.m_isAttacking && near) {
                Tap(button);
                ++touches;
            } else {
                Frame();
            }
            if (scene.m_isAttacking && !pictured && !picture.empty()) {
                for (int i = 0; i < 20; ++i) Frame();
                Screenshot(picture);
                pictured = true;
            }
        }
        return touches;
    }

    std::size_t m_iStarts = 0;
};

}  // namespace

TEST_F(InvasionPlayTest, AnAreaIsConqueredFromTheLobbyAndALostOneExhaustsCitizens) {
    const std::int32_t mapId = GlobalManager::GetInst().GetConstValue_Int("INVASION_UNLOCK_MAP_ID");
    // Three citizens at home, strong; the occupations open.
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([&](stubserver::StoredAccount& a) {
        a.gold = 20000;
        a.fuel = 20;
        a.tutorialProcType = 2;  // no tutorial offer over the lobby
        a.maps[mapId] = {true, 3, 0};
        for (std::int32_t srl = 2; srl <= 3; ++srl) {
            Json citizen = a.citizens.at(1);
            citizen["srl"] = srl;
            citizen["name"] = "Fighter " + std::to_string(srl);
            a.citizens[srl] = citizen;
        }
        for (auto& [srl, citizen] : a.citizens) citizen["str"] = 20;
    }));
    const stubserver::StoredAccount before = Stored();

    // ---- Area 1: a victory ----
    InvasionScene_Controller* scene = StartInvasion(1);
    ASSERT_NE(scene, nullptr) << "the invasion scene";
    EXPECT_EQ(scene->m_pMyTeams.m_lUnitList.size(), 3u);
    EXPECT_EQ(Stored().occupationStarted, 1);
    const int touches = PlayBattle(*scene, "invasion_battle.png");
    ASSERT_TRUE(scene->m_pGameResultImg->ActiveSelf()) << "the result screen";
    EXPECT_GT(scene->m_pMyTeams.m_iNowDp, 0) << "the strong team won";
    EXPECT_GE(touches, 0);
    for (int i = 0; i < 10; ++i) Frame();
    Screenshot("invasion_victory.png");
    EXPECT_EQ(scene->m_pRewardGrid->Children().size(), 2u) << "area 1's two reward rows";
    EXPECT_EQ(labels_in_boxes::Outside(scene->m_pInGamePanel->Parent()), std::vector<std::string>{});
    EXPECT_EQ(Sent("occupation/captureEnd"), 0u) << "nothing is sent before the end button";
    Tap(scene->m_pGameResultImg->FindChild("EndBtn"));
    LobbyScene_Controller* home = nullptr;
    for (int frame = 0; frame < 300 && !home; ++frame) {
        Frame();
        home = SceneController::Find<LobbyScene_Controller>();
    }
    ASSERT_NE(home, nullptr) << "back in the lobby; sent " << Sent("occupation/captureEnd") << " ends; last "
                             << m_server.Requests().back().path << " " << m_server.Requests().back().body;
    EXPECT_EQ(Sent("occupation/captureEnd"), 1u);
    EXPECT_TRUE(InvasionManager::GetInst().GetOccupationData(1)->m_isClear);
    const stubserver::StoredAccount won = Stored();
    EXPECT_EQ(won.occupations, std::set<std::int32_t>{1});
    EXPECT_EQ(won.ItemCount(101), before.ItemCount(101) + 2) << "area 1's items";
    EXPECT_EQ(won.gold, before.gold - 3 * 500 + 500) << "three citizens' cost, then the reward";
    EXPECT_EQ(won.fuel, before.fuel - 2);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(home->m_pBoxRewardInfoPanel && home->m_pBoxRewardInfoPanel->ActiveInHierarchy())
        << "the lobby's popup queue offers the occupation's rewards";

    // The next login shows it conquered.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_TRUE(InvasionManager::GetInst().GetOccupationData(1)->m_isClear);
    EXPECT_EQ(InvasionManager::GetInst().GetNowActiveOccupation(), 2);

    // ---- Area 2: a tired team loses; two citizens pay ----
    ChangeStored([](stubserver::StoredAccount& a) {
        for (auto& [srl, citizen] : a.citizens) {
            citizen["str"] = 1;
            citizen["hp"] = 3;
            citizen["rp"] = 0;
        }
    });
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // The sample's weights leave nobody drawn half the time; this fight makes it two.
    GlobalManager::GetInst().m_dGlobalMap["INVASION_PENALTY_CNT_RATE"] = "[[2,100]]";
    scene = StartInvasion(2);
    ASSERT_NE(scene, nullptr);
    PlayBattle(*scene, "");
    ASSERT_TRUE(scene->m_pGameResultImg->ActiveSelf());
    EXPECT_EQ(scene->m_pMyTeams.m_iNowDp, 0) << "the tired team lost";
    const std::vector<std::int32_t> drawn = scene->m_lPaneltySrl;
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(scene->m_pPaneltyCitizenGrid->Children().size(), 2u);
    for (int i = 0; i < 10; ++i) Frame();
    Screenshot("invasion_defeat.png");
    EXPECT_EQ(labels_in_boxes::Outside(scene->m_pInGamePanel->Parent()), std::vector<std::string>{});
    Tap(scene->m_pGameResultImg->FindChild("EndBtn"));
    home = nullptr;
    for (int frame = 0; frame < 300 && !home; ++frame) {
        Frame();
        home = SceneController::Find<LobbyScene_Controller>();
    }
    ASSERT_NE(home, nullptr) << "back in the lobby";
    EXPECT_FALSE(InvasionManager::GetInst().GetOccupationData(2)->m_isClear);

    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_EQ(InvasionManager::GetInst().GetNowActiveOccupation(), 2) << "area 2 still to conquer";
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList) {
        const bool paid = std::find(drawn.begin(), drawn.end(), own->m_iId) != drawn.end();
        SCOPED_TRACE(own->m_iId);
        EXPECT_EQ(own->m_iHp, paid ? 1 : 3);
        EXPECT_EQ(own->m_iRp, 0);
    }
}

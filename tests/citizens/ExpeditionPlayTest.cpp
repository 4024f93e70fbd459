// An expedition from the expedition list to the citizen's return, headless, against the local
// server's stored accounts: the theme's row opens the picker, a tap on the citizen's row opens the
// sheet, its start sends the citizen out (type 2, from the list) and the expedition panel opens;
// the lobby's expedition button and the row find it again through their checks; the panel calls
// the citizen back, and once its way home has passed, the lobby's tick ends the expedition and
// the citizen is back at the gate with its figure in the shelter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyExpeditionPanels.h"
#include "citizens/LobbyScene_AutoExploreCitizenListPanel.h"
#include "citizens/LobbyScene_AutoExploreInfoPanel.h"
#include "citizens/LobbyScene_AutoExploreListContent.h"
#include "citizens/LobbyScene_AutoExploreListPanel.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRecycledList.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/MapManager.h"

namespace {

constexpr std::int32_t kCitizen = 1;  // the new guest's first citizen
constexpr std::int32_t kThema = 1;    // jobs 1 to 3; its boss map is map 2

class ExpeditionPlayTest : public StoredLobbyFixture {};

}  // namespace

TEST_F(ExpeditionPlayTest, AnExpeditionStartedFromTheListBringsItsCitizenHomeWhenItsTimeHasPassed) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
        for (const std::int32_t map : {100, 1, 2}) a.maps[map].isClear = true;
        a.fuel = 1000;
        a.gold = 100000;
        auto& c = a.citizens.at(kCitizen);
        c["jobId"] = 1;
        c["hp"] = 100000;  // full, whatever the maximum
        c["shelterFloorId"] = 0;
        c["shelterRoomSlot"] = 0;
    }));
    const auto thema = MapManager::GetInst().GetMapThemaData(kThema);
    ASSERT_NE(thema, nullptr);
    thema->m_isClear = true;
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(citizen, nullptr);

    // The list's row of the theme opens the picker; the citizen is listed and picked.
    lobby->AutoExploreListBtn();
    Sent();
    LobbyScene_AutoExploreListPanel* list = LobbyExpeditionPanels::ListPanel();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShown()) << MapManager::GetInst().m_lThemaDataList.front()->m_iAECharacterSrl;
    list->Table()->Children().front()->GetComponent<LobbyScene_AutoExploreListContent>()->AutoExploreBtn();
    LobbyScene_AutoExploreCitizenListPanel* picker = LobbyExpeditionPanels::PickerPanel();
    ASSERT_TRUE(picker->IsShown());
    ASSERT_EQ(picker->Citizens().size(), 1u);
    const std::vector<engine::UiCell*> rows = picker->Owner()->FindChild("List/Grid")->GetComponent<engine::UiRecycledList>()->Cells();
    ASSERT_EQ(rows.size(), 1u) << "one row for the one citizen";
    auto* row = dynamic_cast<LobbyScene_CitizenListContent*>(rows.front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetCharacterOwn(), citizen);
    row->Owner()->GetComponent<engine::UiButton>()->Click();
    LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
    ASSERT_TRUE(sheet->IsShown());
    ASSERT_EQ(sheet->GetPanelState(), LobbyScene_CitizenInfoPanel::PanelState::AutoExpore);

    // The sheet's start sends it out; the expedition panel opens in List.
    sheet->Owner()->FindChild("AutoExploreBack/StartBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_EQ(Sent().substr(0, std::string("autoExplore/start").size() + 1), "autoExplore/start ");
    EXPECT_NE(m_server.Requests().back().body.find(R"("type":2)"), std::string::npos) << "from the expedition list";
    EXPECT_EQ(thema->m_iAECharacterSrl, kCitizen);
    EXPECT_EQ(thema->m_iAECharacterState, 1);
    EXPECT_EQ(lobby->GetCharacterUnitByCharOwn(*citizen), nullptr) << "gone from the shelter";
    LobbyScene_AutoExploreInfoPanel* info = LobbyExpeditionPanels::InfoPanel();
    ASSERT_TRUE(info->IsShown());
    EXPECT_EQ(info->GetPanelState(), LobbyScene_AutoExploreInfoPanel::PanelState::List);

    // Closed back to the list; the lobby's expedition button checks the running expedition first
    // (type 5), and the theme's row checks it again (type 2) and opens the panel on it.
    info->ClosePanel();
    ASSERT_TRUE(list->IsShown());
    list->ClosePanel();
    lobby->AutoExploreListBtn();
    EXPECT_EQ(Sent(), R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":1,"themaId":1}],"type":5})");
    ASSERT_TRUE(list->IsShown());
    list->Table()->Children().front()->GetComponent<LobbyScene_AutoExploreListContent>()->AutoExploreBtn();
    EXPECT_EQ(Sent(), R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":1,"themaId":1}],"type":2})");
    ASSERT_TRUE(info->IsShown());
    EXPECT_EQ(thema->m_iAECharacterState, 1);

    // Called back: on its way home for as long as it was out.
    info->Owner()->FindChild("ButtonState/Normal/ReturnBtn")->GetComponent<engine::UiButton>()->Click();
    Sent();
    ASSERT_EQ(thema->m_iAECharacterState, 2);
    EXPECT_FALSE(info->IsSecondUpdateLock());
    // The way home passes (the stand-in keeps the real clock: its record is moved back instead).
    ChangeStored([](stubserver::StoredAccount& a) {
        a.citizens.at(kCitizen)["autoExplore"]["autoExploreReturnCompleteTs"] = 0;
    });
    engine::WallClock::AdvanceFake(120 * 1000);
    ASSERT_TRUE(FramesUntil([&] { return thema->m_iAECharacterSrl == 0 && !WebServer::Instance()->GetIsRequesting(); }))
        << m_server.Requests().back().path << " " << thema->m_iAERetrunCompleteTs << " " << SubUtill::GetServerTime() << " "
        << lobby->m_isAutoExploreReturnEndCheck;
    EXPECT_EQ(m_server.Requests().back().path, "autoExplore/end");
    const auto& gate = PlayerManager::GetInst().m_lExploreWaitList;
    EXPECT_NE(std::find(gate.begin(), gate.end(), citizen), gate.end()) << "its finds wait at the gate";
    EXPECT_NE(citizen->m_iExploreWaitType, 0);
    EXPECT_NE(lobby->GetCharacterUnitByCharOwn(*citizen), nullptr) << "its figure back in the shelter";
    EXPECT_FALSE(info->IsShown());
    EXPECT_TRUE(lobby->m_isAutoExploreReturnEndCheck);
    EXPECT_FALSE(Stored().citizens.at(kCitizen).contains("autoExplore"));
}

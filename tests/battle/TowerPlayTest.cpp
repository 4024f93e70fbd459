// The endless tower from the lobby, headless, only through the input layer and the local server's
// stored accounts: the tower button opens the floor list on floor 1, its start goes through the
// citizen list and the sheet into a tower run ("explore/start" with play type 3), the run is played
// to its end, and its exit records the floor. Back in the lobby the floor list stands on floor 2,
// the ranking lists the player under a rival who climbed higher, a floor row's clear-record button
// fetches the rival's record of floor 2, and the card's search finds a second rival's record after
// the rewarded ad. Pictures: tower_floors.png, tower_ranking.png, tower_card.png in the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InfinityClearUserPanel.h"
#include "battle/InfinityShelterPanel.h"
#include "battle/InfinityShelterPvPPanel.h"
#include "battle/LobbyTowerPanels.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/LanguageManager.h"
#include "data/Seam.h"
#include "data/SceneController.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRecycledList.h"
#include "engine/ui/UiRoot.h"
#include "explore/PlayScene_ItemContent.h"
#include "explore/RunWalker.h"
#include "items/RewardCheckPanel.h"
#include "lobby/StoredLobbyTaps.h"
#include "model/InfinityShelterManager.h"
#include "model/SceneTransManager.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "shell/AutoFade.h"
#include "support/FeedbackDialogs.h"
#include "support/LabelsInBoxes.h"

namespace {

class TowerPlayTest : public StoredLobbyTaps {
protected:
    std::string LastBody(std::string_view path) const {
        std::string body;
        for (const auto& r : m_server.Requests())
            if (r.path == path) body = r.body;
        return body;
    }
    engine::GameObject* Basic() const { return SceneController::Find<LobbyScene_Controller>()->m_pBasicPanel->Owner(); }

    // Another account that cleared the floors with a citizen of that name (wearing that bot, or none).
    void AddRival(const std::string& name, const std::string& citizen, std::vector<int> floors, int bot = 0) {
        stubserver::StoredAccount rival;
        rival.channelType = 0;
        rival.channelId = "rival-" + name;
        rival.name = name;
        m_accounts.Add(rival);
        m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
            for (const int floor : floors) {
                const Json record{{"name", citizen}, {"sexType", 1}, {"skinColorId", 1}, {"hairId", 0}, {"faceId", 1},
                                  {"jobId", 1}, {"rareType", 2}, {"citizenNamedId", 0}, {"str", 3}, {"dex", 4}, {"luck", 2},
                                  {"con", 4}, {"exp", 150}, {"itemSuitId", 0}, {"itemMaskId", 302}, {"itemBotId", bot}};
                stubserver::SqliteDb::Statement s = db.Prepare("INSERT INTO tower_clears (account, map_id, record) VALUES (?1, ?2, ?3)");
                s.Bind(1, rival.srl).Bind(2, floor).Bind(3, record.dump());
                s.Step();
            }
            return 0;
        });
    }
};

}  // namespace

TEST_F(TowerPlayTest, AFloorIsClimbedFromTheLobbyRankedAndARivalsRecordIsFoundBySearch) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
        a.tutorialProcType = 2;
        a.citizens.at(1)["itemBotId"] = 401;  // the bot that shoots the floor's boss
    }));
    AddRival("Rival", "Tall Ida", {1001, 1002, 1003});
    AddRival("Second", "Quick Ode", {1001, 1002}, 401);
    Frames(30);

    // ---- The floor list on floor 1 ----
    Tap(Basic()->FindChild("TopMenu/InfinityTower"));
    ASSERT_TRUE(Until([] { return LobbyTowerPanels::Floors() && LobbyTowerPanels::Floors()->IsShown(); })) << "the floor list";
    InfinityShelterPanel* floors = LobbyTowerPanels::Floors();
    EXPECT_EQ(floors->currentFloorID, 1001);
    ASSERT_EQ(floors->li_Content.size(), InfinityShelterPanel::MAX_FLOOR + 1);
    EXPECT_EQ(floors->li_Content[0]->state, InfinityShelterContent::State::Current);
    EXPECT_EQ(floors->li_Content[1]->state, InfinityShelterContent::State::Lock);
    Frames(10);
    EXPECT_EQ(labels_in_boxes::Outside(floors->Owner()), std::vector<std::string>{});

    // ---- A run on floor 1 through the citizen list and the sheet ----
    Tap(floors->Owner()->FindChild("BackGround/StartBtn"));
    Frames(20);
    LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
    ASSERT_TRUE(list && !list->m_pReuseGrid->Cells().empty()) << "the citizen list for the tower";
    Tap(list->m_pReuseGrid->Cells().front()->Owner());
    Frames(20);
    LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
    ASSERT_TRUE(sheet && sheet->IsShown()) << "the sheet";
    Tap(sheet->Owner()->FindChild("ExploreBack/InfinityStartBtn"));
    ASSERT_TRUE(Until([] { return SceneController::Find<PlayScene_Controller>() != nullptr && !AutoFade::Fading(); }))
        << "the run";
    EXPECT_NE(LastBody("explore/start").find("\"playType\":3"), std::string::npos) << LastBody("explore/start");
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    Frames(6);
    RunWalker walker(*run);
    walker.StartPlay();
    const int stages = static_cast<int>(run->m_dStageMap.size());
    for (int n = 1; n <= stages; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        ASSERT_TRUE(walker.LeaveEntry()) << walker.Log();
        ASSERT_TRUE(walker.ClearStage(50 * 600)) << walker.Log();
        ASSERT_TRUE(walker.LeaveByExit(50 * 60)) << walker.Log();
    }
    ASSERT_TRUE(walker.FramesUntil(300, [&] { return run->m_pResultPanel && run->m_pResultPanel->ActiveInHierarchy(); }))
        << walker.Log();
    Tap(run->m_pResultPanel->FindChild("OkBtn"));
    ASSERT_TRUE(Until([] {
        const auto* home = SceneController::Find<LobbyScene_Controller>();
        return home && !AutoFade::Fading() && home->m_pBasicPanel->Owner()->ActiveSelf();
    }, 2400)) << "home";
    EXPECT_NE(LastBody("explore/exit").find("\"isClear\":true"), std::string::npos) << LastBody("explore/exit");
    // The lobby's queue of popups after a clear (the floor's rewards, a box to open...), each
    // closed by the back key.
    using Hub = LobbyHubPanel::Id;
    for (int tries = 0; tries < 12; ++tries) {
        const LobbyScene_Controller* home = SceneController::Find<LobbyScene_Controller>();
        bool open = false;
        for (const Hub panel : {Hub::RewardCheck, Hub::BoxRewardInfo, Hub::RewardResult, Hub::StorageList, Hub::DailyReward})
            open = open || home->IsHubPanelOpen(panel);
        if (!open) break;
        Frame({{Event::Type::Back}});
        Frames(40);
    }
    EXPECT_EQ(InfinityShelterManager::Instance()->clearCharacterData, nullptr) << "a cleared floor ends its record";
    Frames(200);

    // ---- Floor 2, the ranking ----
    Screenshot("tower_home.png");
    Tap(Basic()->FindChild("TopMenu/InfinityTower"));
    ASSERT_TRUE(Until([] { return LobbyTowerPanels::Floors() && LobbyTowerPanels::Floors()->IsShown(); }));
    floors = LobbyTowerPanels::Floors();
    EXPECT_EQ(floors->currentFloorID, 1002);
    EXPECT_EQ(floors->li_Content[0]->state, InfinityShelterContent::State::Clear);
    EXPECT_EQ(floors->li_Content[1]->state, InfinityShelterContent::State::Current);
    Frames(10);
    Screenshot("tower_floors.png");
    Tap(floors->Owner()->FindChild("BackGround/RankingBtn"));
    InfinityShelterPvPPanel* ranking = LobbyTowerPanels::Ranking();
    ASSERT_TRUE(ranking && ranking->IsShown());
    Frames(5);
    std::vector<std::string> rows;
    for (const auto& row : ranking->topRank)
        if (row->Owner()->ActiveSelf()) rows.push_back(Says(row->Owner(), "Rank") + " " + Says(row->Owner(), "Name") + " " + Says(row->Owner(), "Floor"));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Rival 3", "2 Second 2", "3 Tester 1"}));
    EXPECT_EQ(Says(ranking->myRank->Owner(), "Rank") + " " + Says(ranking->myRank->Owner(), "Floor"), "3 1");
    EXPECT_EQ(labels_in_boxes::Outside(ranking->Owner()), std::vector<std::string>{});
    Screenshot("tower_ranking.png");
    Tap(ranking->Owner()->FindChild("BackGround/CloseBtn"));
    EXPECT_FALSE(ranking->IsShown());

    // ---- Floor 2's clear record, then another by search ----
    Tap(floors->li_Content[1]->Owner()->FindChild("ClearRecord"));
    InfinityClearUserPanel* card = LobbyTowerPanels::Card();
    ASSERT_TRUE(Until([&] { return card && card->IsShown(); })) << "the card";
    EXPECT_NE(LastBody("infinityExplore/getHighFloorPlayer").find("\"shownCharacter\":null"), std::string::npos);
    engine::GameObject* bg = card->Owner()->FindChild("BackGround");
    EXPECT_NE(Says(bg, "CharacterInfo/UserName").find("Rival"), std::string::npos) << Says(bg, "CharacterInfo/UserName");
    EXPECT_EQ(Says(bg, "CharacterInfo/Name"), "Tall Ida");
    EXPECT_EQ(Says(bg, "CharacterInfo/Level"), "Lv.2");
    EXPECT_EQ(card->Height(), InfinityClearUserPanel::HeightOf(false, 1)) << "a plain citizen with a mask";
    Frames(5);
    EXPECT_EQ(labels_in_boxes::Outside(card->Owner()), std::vector<std::string>{});
    Frames(30);
    LanguageManager::GetInst().SetBaseLanguage("English");  // the bot's row in English, its longer names
    Tap(bg->FindChild("SearchBtn"));
    ASSERT_TRUE(Until([] { return true; }));
    const std::string search = LastBody("infinityExplore/getHighFloorPlayer");
    EXPECT_NE(search.find("\"isAD\":1"), std::string::npos) << search;
    const auto& held = InfinityShelterManager::Instance()->clearCharacterData;
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->userName, "Second") << "the second rival's record, held before the ad";
    EXPECT_EQ(InfinityShelterManager::Instance()->shownCharacterList.size(), 2u);
    // The ad: watched, the card shows the new record; on this stand-in it may not be loaded yet,
    // which the dialog says, and the row's button then shows the held record without a request.
    Frames(30);
    if (const engine::GameObject* notReady = feedback_dialogs::Dialog(UI_FeedbackPanel::kOkBack)) {
        Tap(notReady->FindChild("OkBtn"));
        Tap(bg->FindChild("CloseBtn"));
        EXPECT_FALSE(card->IsShown());
        EXPECT_TRUE(floors->IsShown()) << "the floor list beneath";
        const std::size_t searches = Sent("infinityExplore/getHighFloorPlayer");
        Tap(floors->li_Content[1]->Owner()->FindChild("ClearRecord"));
        EXPECT_EQ(Sent("infinityExplore/getHighFloorPlayer"), searches);
    }
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(Says(bg, "CharacterInfo/Name"), "Quick Ode");
    Frames(5);
    // The bot's row: its ability names clear of their values.
    const engine::GameObject* botRow = bg->FindChild("CharacterInfo/SkillnEquipGrid/EquipItem_2");
    ASSERT_TRUE(botRow && botRow->ActiveSelf()) << "the second rival's bot";
    const auto* names = botRow->GetComponentInChildren<PlayScene_ItemContent>()->Owner()->FindChild("AbilityName1")->GetComponent<engine::UiLabel>();
    const auto* values = botRow->GetComponentInChildren<PlayScene_ItemContent>()->Owner()->FindChild("AbilityValue1")->GetComponent<engine::UiLabel>();
    ASSERT_FALSE(names->Text().empty());
    EXPECT_LE(names->ScreenRect().x + names->ScreenRect().w, values->ScreenRect().x) << names->Text() << " | " << values->Text();
    EXPECT_EQ(labels_in_boxes::Outside(card->Owner()), std::vector<std::string>{});
    Screenshot("tower_card.png");
    EXPECT_EQ(Seam::UnboundCount(), 0u);
}

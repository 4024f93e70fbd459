// The lobby's battle requests over the stand-in server with lasting accounts: what each answer
// opens and updates (monster defence with the lobby's touch lock and its reward reveal, the
// invasion start, the tower's panels and its refusals, the PvP ranks' panels) and what the stored
// server makes of each request (the raid report, its gate at least 1, lowering the raiders).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "battle/InvasionScene_WebRequest.h"
#include "battle/LobbyBattleRequests.h"
#include "battle/PvPControlAnswers.h"
#include "data/SceneController.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "lobby/LobbyDialogs.h"
#include "model/CharacterManager.h"
#include "items/RewardResultScene.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/InfinityShelterManager.h"
#include "model/InvasionManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/PvPManager.h"
#include "model/RewardManager.h"
#include "model/SceneTransManager.h"
#include "platform/JsonReader.h"
#include "shell/AdManager.h"
#include "shell/AutoFade.h"
#include "engine/core/SceneManager.h"
#include "stubserver/BattleAnswers.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Requests = LobbyBattleRequests;
using Place = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;

class LobbyBattleAnswersTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.gold = 1000; }));
        alarms = LobbyCallRecorder::Install(*lobby->Owner());
        answers = SceneController::Find<LobbyBattleRequests>();
        ASSERT_NE(answers, nullptr);
    }
    const LobbyScene_RewardResultPanel* Reveal() const {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        return reveal ? reveal->Panel() : nullptr;
    }
    static bool Shown(const LobbyScene_Controller::Object& object) { return object.Get() && object->ActiveSelf(); }
    // The stored account's citizen.
    Json StoredCitizen(std::int32_t srl) { return Stored().citizens.at(srl); }

    LobbyCallRecorder* alarms = nullptr;
    LobbyBattleRequests* answers = nullptr;
};

}  // namespace

// Started: the game runs and the lobby reads no touch; won: the next stage, the gold of the clear
// shown in the reveal, the alarms checked, the touch back; lost: no reveal.
TEST_F(LobbyBattleAnswersTest, MonsterDefenceLocksTheTouchWhileItRunsAndRevealsTheClearsRewards) {
    MonsterDefenceManager& defence = *MonsterDefenceManager::Instance();
    ASSERT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, 1);
    Requests::MonsterDefenceStart(false);
    EXPECT_EQ(Sent(), R"(monsterDefence/start {"stageId":1,"ad":false})");
    EXPECT_TRUE(defence.isPlaying);
    EXPECT_TRUE(lobby->m_isControllLock);

    Requests::MonsterDefenceExit(true);
    EXPECT_EQ(Sent(), R"(monsterDefence/exit {"isWin":true})");
    EXPECT_FALSE(defence.isPlaying);
    EXPECT_FALSE(lobby->m_isControllLock);
    EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, 2);
    EXPECT_EQ(Stored().monsterDefenceStage, 2);
    ASSERT_NE(Reveal(), nullptr);
    EXPECT_EQ(Reveal()->GetPanelState(), Place::StorageDefault);
    EXPECT_EQ(Reveal()->m_eBoxType, Box::Default);
    EXPECT_EQ(alarms->m_lCalls, (std::vector<std::string>{"WaitMutationCheck", "WaitCitizenCheck"}));
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 1000) << "the reveal credits the clear's gold as it shows it";
    EXPECT_EQ(Stored().gold, 1000 + 500) << "stage 1's clear package";

    // A start of a stage that is not the next is refused and starts nothing.
    PlayerManager::GetInst().m_MonsterDefenceStage = 5;
    Requests::MonsterDefenceStart(true);
    EXPECT_EQ(Sent(), R"(monsterDefence/start {"stageId":5,"ad":true})");
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("monsterDefence/start", 2));
    EXPECT_FALSE(defence.isPlaying);

    PlayerManager::GetInst().m_MonsterDefenceStage = 2;
    Requests::MonsterDefenceStart(false);
    Sent();
    // The win's reveal is left with its rewards untaken: a lost run shows none of them again.
    const std::size_t reveals = 0;
    alarms->m_lCalls.clear();
    Requests::MonsterDefenceExit(false);
    EXPECT_EQ(Sent(), R"(monsterDefence/exit {"isWin":false})");
    EXPECT_FALSE(defence.isPlaying);
    EXPECT_FALSE(lobby->m_isControllLock);
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), reveals) << "no rewards";
    EXPECT_FALSE(Has(alarms->m_lCalls, "WaitCitizenCheck")) << "no reveal, no refresh";
    EXPECT_EQ(Stored().monsterDefenceStage, 2);
}

// Only the next area to conquer starts, for its fuel and its gold per citizen, which the stored
// server takes and the answer's "global" block brings.
TEST_F(LobbyBattleAnswersTest, AnInvasionStartLogsTheAreaAndLoadsTheInvasionScene) {
    engine::SceneManager::Register(Requests::kInvasionScene, [] {});  // the invasion scene's stand-in
    Requests::InvasionStart(0);
    EXPECT_EQ(Sent(), R"(occupation/captureStart {"id":0})");
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("occupation/captureStart", 1)) << "no such area";
    Requests::InvasionStart(3);
    EXPECT_EQ(Sent(), R"(occupation/captureStart {"id":3})");
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("occupation/captureStart", 2)) << "not the next area";
    EXPECT_FALSE(AutoFade::Fading());
    Events();

    const stubserver::StoredAccount before = Stored();
    Requests::InvasionStart(1);
    EXPECT_EQ(Sent(), R"(occupation/captureStart {"id":1})");
    EXPECT_TRUE(Has(Events(), "OccupationStart MapId1"));
    EXPECT_TRUE(AutoFade::Fading());
    const InvasionManager::OccupationData* area = InvasionManager::GetInst().GetOccupationData(1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(Stored().fuel, before.fuel - area->m_iFuel);
    EXPECT_EQ(Stored().gold, before.gold - area->m_iGold) << "one citizen";
    EXPECT_EQ(Stored().occupationStarted, 1);
    EXPECT_EQ(PlayerManager::GetInst().GetFuel(), before.fuel - area->m_iFuel);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), before.gold - area->m_iGold);
}

// Short of fuel or of the gold for every citizen, the start is refused and takes nothing.
TEST_F(LobbyBattleAnswersTest, AnInvasionShortOfFuelOrGoldIsRefused) {
    engine::SceneManager::Register(Requests::kInvasionScene, [] {});
    const InvasionManager::OccupationData* area = InvasionManager::GetInst().GetOccupationData(1);
    ASSERT_NE(area, nullptr);
    const std::int64_t cost = area->m_iGold;
    for (const auto& [fuel, gold] : {std::pair<std::int64_t, std::int64_t>{area->m_iFuel - 1, cost},
                                     std::pair<std::int64_t, std::int64_t>{area->m_iFuel, cost - 1}}) {
        ChangeStored([&](stubserver::StoredAccount& a) {
            a.fuel = fuel;
            a.gold = gold;
        });
        Requests::InvasionStart(1);
        EXPECT_EQ(Sent(), R"(occupation/captureStart {"id":1})");
        EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("occupation/captureStart", 3));
        EXPECT_EQ(std::make_pair(Stored().fuel, Stored().gold), std::make_pair(fuel, gold));
        EXPECT_EQ(Stored().occupationStarted, 0);
    }
}

TEST_F(LobbyBattleAnswersTest, TheTowerShowsItsPanelsAndTellsWhenNobodyClearedTheFloor) {
    Requests::GetInfinityShelterInfo();
    EXPECT_EQ(Sent(), "infinityExplore/getInfinityRank {}");
    EXPECT_TRUE(Shown(lobby->infinityShelterPanel));

    // Nobody cleared the floor: a search paid with an ad is refused before any ad plays.
    Requests::GetInfinityShelterClearCharacterInfo(1001, {9}, 1);
    EXPECT_EQ(Sent(), R"(infinityExplore/getHighFloorPlayer {"isAD":1,"mapId":1001,"shownCharacter":[9]})");
    EXPECT_EQ(TakeOkText(), Text("INFINITY_CLEARUSER_NONE"));
    EXPECT_FALSE(Shown(lobby->infinityClearUserPanel));
    answers->GetInfinityShelterClearCharacterInfoFail(7);
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("infinityExplore/getHighFloorPlayer", 7));

    // An answer that carries no cleared player shows nothing and plays no ad.
    InfinityShelterManager::Instance()->clearCharacterData.reset();
    answers->GetInfinityShelterClearCharacterInfoSuccess(platform::JsonReader::Read(R"({"isAD":1})")->AsMap());
    EXPECT_EQ(AdManager::Instance()->m_eAdState, AdManager::State{});
    EXPECT_FALSE(Shown(lobby->infinityClearUserPanel));
    InfinityShelterManager::Instance()->clearCharacterData = std::make_shared<InfinityShelterManager::ClearCharacterData>();
    answers->GetInfinityShelterClearCharacterInfoSuccess(platform::JsonReader::Read(R"({"isAD":1})")->AsMap());
    EXPECT_EQ(AdManager::Instance()->m_eAdState, AdManager::State::InfinityShelterSearch);
    EXPECT_FALSE(Shown(lobby->infinityClearUserPanel)) << "the ad's end shows it";
    answers->GetInfinityShelterClearCharacterInfoSuccess(platform::JsonReader::Read(R"({"isAD":0})")->AsMap());
    EXPECT_TRUE(Shown(lobby->infinityClearUserPanel));
}

TEST_F(LobbyBattleAnswersTest, TheWeeklyRanksOpenThePvPPanelOrAfterASeasonItsRewards) {
    // Through the battle module's PvP panels, made in the hub's holders.
    const auto shown = [this](LobbyScene_Controller::HubPanel panel) { return lobby->IsHubPanelOpen(panel); };
    Requests::GetPvPRank();
    EXPECT_EQ(Sent(), "pvp/getWeeklyRank {}");
    EXPECT_TRUE(shown(LobbyHubPanel::Id::PvP));
    EXPECT_FALSE(shown(LobbyHubPanel::Id::PvPReward));
    ASSERT_TRUE(PvPManager::GetInst().m_pNowSeasonMyRank);
    EXPECT_EQ(PvPManager::GetInst().m_pNowSeasonMyRank->m_strName, "Tester");

    PvPManager::GetInst().m_pPrevSeasonRankData = PvPManager::PrevSeasonRankData{3, 120};
    answers->GetPvPRankComplete();
    EXPECT_FALSE(shown(LobbyHubPanel::Id::PvP));
    EXPECT_TRUE(shown(LobbyHubPanel::Id::PvPReward));
    answers->GetPvPRankFail(4);
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("pvp/getWeeklyRank", 4));
}

// Another shelter to raid: the search finds it, the start brings its floors and inside citizens,
// and the report of a raid that brought its gate down (sent as 1) lowers the raider's HP and RP.
TEST_F(LobbyBattleAnswersTest, ARaidOverTheStoredServerFindsTheOtherShelterAndKeepsTheReportedRaider) {
    Requests::PvPMatching();
    EXPECT_EQ(Sent(), R"(pvp/match {"ad":false})");
    EXPECT_FALSE(PvPManager::GetInst().m_pMachedData) << "nobody else yet";

    stubserver::StoredAccount other = Stored();
    other.srl = 0;
    other.channelId = "guest-raided";
    other.session = "raided-session";
    other.name = "Raided";
    m_accounts.Add(other);
    Requests::PvPMatching();
    Sent();
    ASSERT_TRUE(PvPManager::GetInst().m_pMachedData);
    EXPECT_EQ(PvPManager::GetInst().m_pMachedData->m_strName, "Raided");

    PvPManager& pvp = PvPManager::GetInst();
    const auto raider = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, 1);
    ASSERT_NE(raider, nullptr);
    lobby->m_pSelectCharacterList = {raider};
    Requests::PvPBattleStart();
    EXPECT_EQ(Sent(), R"(pvp/battleStart {"characterSrls":[1]})");
    EXPECT_FALSE(pvp.m_lRoomFloorData.empty()) << "the raided shelter's floors";
    EXPECT_EQ(pvp.m_lCharacterList.size(), other.citizens.size());

    pvp.m_lBattleUnitList = {raider};
    pvp.SaveStrikers();
    pvp.SetSeed(42);
    pvp.m_isWin = true;
    SceneTransManager::GetInst().SetGateHp(0);
    raider->m_iHp = 5;
    raider->m_iRp = 0;
    Requests::PvPBattleEnd();
    const std::string sent = Sent();
    EXPECT_NE(sent.find(R"({"isWin":true,"gateHp":1,"characterPerSrl":{"1":{"hp":5,"rp":0}},"report":{"randomSeed":42,"isWin":false,)"),
              std::string::npos)
        << sent;
    EXPECT_EQ(StoredCitizen(1)["hp"], 5);
    EXPECT_EQ(StoredCitizen(1)["rp"], 0);

    // A report of a gate at 0, or one that would raise a raider, is refused or kept low.
    platform::JsonMap report = Requests::RaidReport();
    report.Set("gateHp", 0);
    WebServer::Instance()->StartWebRequest("pvp/battleEnd", report, true, WebServer::Type::Play);
    EXPECT_NE(Sent().find(R"("gateHp":0)"), std::string::npos);
    raider->m_iHp = 60;
    Requests::PvPBattleEnd();
    Sent();
    EXPECT_EQ(StoredCitizen(1)["hp"], 5);
    EXPECT_EQ(TakeOkText(), "") << "the raid's requests show no refusal";
}

// The invasion's end over the stored server: refused without a started battle; a defeat leaves the
// drawn citizen at HP 1 and RP 0 on both sides; a victory conquers the area, kept for the next
// login, and brings the area's rewards; each end closes the battle it ended.
TEST_F(LobbyBattleAnswersTest, AnInvasionsEndKeepsItsPenaltyAndItsRewardsOnTheServer) {
    engine::SceneManager::Register(Requests::kInvasionScene, [] {});
    auto* invasion = lobby->Owner()->AddComponent<InvasionScene_WebRequest>();
    ASSERT_NE(invasion, nullptr);
    InvasionManager& areas = InvasionManager::GetInst();
    const InvasionManager::OccupationData* row = areas.GetOccupationData(1);
    ASSERT_NE(row, nullptr);
    areas.m_pNowSelectOccupation = 1;
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, 1);
    ASSERT_NE(citizen, nullptr);
    ChangeStored([](stubserver::StoredAccount& a) { a.gold = 5000; });

    InvasionScene_WebRequest::InvasionEnd(true, {});
    EXPECT_EQ(Sent(), R"(occupation/captureEnd {"isClear":true})");
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("occupation/captureEnd", 2)) << "no battle was started";

    Requests::InvasionStart(1);
    Sent();
    InvasionScene_WebRequest::InvasionEnd(false, {1, 404});
    EXPECT_EQ(Sent(), R"(occupation/captureEnd {"isClear":false,"penaltySrls":[1,404]})");
    EXPECT_EQ(std::make_pair(citizen->m_iHp, citizen->m_iRp), std::make_pair(1, 0));
    EXPECT_EQ(StoredCitizen(1)["hp"], 1);
    EXPECT_EQ(StoredCitizen(1)["rp"], 0);
    EXPECT_FALSE(areas.GetOccupationData(1)->m_isClear);
    EXPECT_TRUE(Stored().occupations.empty());
    EXPECT_EQ(Stored().occupationStarted, 0);

    Requests::InvasionStart(1);
    Sent();
    const stubserver::StoredAccount before = Stored();
    InvasionScene_WebRequest::InvasionEnd(true, {});
    EXPECT_EQ(Sent(), R"(occupation/captureEnd {"isClear":true})");
    EXPECT_TRUE(areas.GetOccupationData(1)->m_isClear);
    EXPECT_TRUE(areas.m_isInvasionGetReward);
    ASSERT_EQ(row->m_aRewards.Rows(), 2) << "the sample area 1: 500 gold and two of item 101";
    EXPECT_EQ(Stored().gold, before.gold + 500);
    EXPECT_EQ(Stored().ItemCount(101), before.ItemCount(101) + 2);
    EXPECT_EQ(Stored().occupations, std::set<std::int32_t>{1});
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 2u);
    EXPECT_TRUE(AutoFade::Fading()) << "back to the lobby, whose popup queue shows the rewards";

    // The next login knows the area conquered; the next area is the one to start.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_TRUE(InvasionManager::GetInst().GetOccupationData(1)->m_isClear);
    EXPECT_EQ(InvasionManager::GetInst().GetNowActiveOccupation(), 2);
}

// Missions on the sample bundle: counting by kind, reference and map, what each reporting class
// reserves, the report clock's batches, what a failed report hands to the next, the end-of-run
// report, the free change's day, the weighted pick of the next mission, the open conditions, the
// swaps of the mission answers and the mission texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "data/SubUtill.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "model/AnswerText.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/ModelRequests.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonWriter.h"

namespace {

using Type = MissionManager::MissionType;
using OpenType = MissionManager::MissionOpenType;
using Progress = MissionManager::ProgressList;

// A report the model handed to the request queue, and how to end it.
struct Sent {
    // The path, a space and the body as JSON, so that one string comparison covers both.
    std::string text;  // path and body
    // Called with true for a delivered report and with false for a failed one. Until a test calls
    // it the report counts as on its way.
    ModelRequests::Ended ended;
};
// Static, because the sender captures nothing and has to reach the same list as the tests. It
// outlives a single test, so it is cleared before and after each one.
std::vector<Sent>& SentReports() {
    static std::vector<Sent> sent;
    return sent;
}

// Sample missions (id: kind, ref, map, target, server type): 1 ProductionGold 3000 type 0; 2
// SpecificMonster 11, map 1, 10, type 1; 3 SpecificItem 101, 5, type 1; 4 TotalStructure 3, type 1;
// 5 BestDistance map 2, 500, type 2; 6 SellMask 2, type 1; 721 TotalMonster map 100, 3, type 2;
// 722 TotalItem map 100, 3, type 2; 10000 RescueMutant 1, type 1.
class Missions : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        SentReports().clear();
        // The end signal is stored and not called, so a test decides when a report ends, and in
        // which order when several are on their way.
        ModelRequests::SetSender([](std::string api, platform::JsonMap body, ModelRequests::Ended ended) {
            SentReports().push_back({api + " " + platform::JsonWriter::Write(body), std::move(ended)});
        });
    }
    void TearDown() override {
        // The stored end signals go first, before the base class takes down what they may refer
        // to.
        SentReports().clear();
        SampleBundleFixture::TearDown();
    }
    static MissionManager& missions() { return MissionManager::GetInst(); }
    static std::shared_ptr<MissionManager::MissionData> Row(std::int32_t id) { return missions().GetMissionData(id); }
    // The live list, as the login gives it: those missions at progress 0.
    static void Live(std::initializer_list<std::int32_t> ids) {
        // Goes through the login's own parser, so the new list replaces the live one and does not
        // add to it.
        std::string list;
        for (const std::int32_t id : ids) list += std::string(list.empty() ? "" : ",") + R"({"missionId":)" + std::to_string(id) + R"(,"cnt":0})";
        missions().ParseMissionData(Answer(R"({"m":[)" + list + "]}")->GetValue().AsMap().Find("m")->AsList());
    }
    // Mind the order: the value comes before the reference here, but after it in
    // IncreaseActiveMissionData. questId is the map the event happened on.
    static void Count(Type type, std::int32_t value, std::int32_t refId = 0, std::int32_t questId = 0) {
        missions().IncreaseActiveMissionData(type, refId, value, questId);
    }
    // The texts of the reports sent since the last call.
    static std::vector<std::string> Reports() {
        // Taking the texts also moves the end signals to m_ended, where index i belongs to text i.
        // The signals of the previous call are dropped, so a test that still needs one must copy
        // it first.
        std::vector<std::string> texts;
        for (const Sent& sent : SentReports()) texts.push_back(sent.text);
        m_ended.clear();
        for (Sent& sent : SentReports()) m_ended.push_back(std::move(sent.ended));
        SentReports().clear();
        return texts;
    }
    // The counts are compared as text, so their order in the report matters as well.
    static std::string Report(const std::string& counts) { return R"(mission/progress {"cntPerId":{)" + counts + "}}"; }
    static void Tutorial(bool runs) { TutorialManager::Instance()->SetEnable(runs); }

    // The end signals of the reports Reports returned last, in order.
    static inline std::vector<ModelRequests::Ended> m_ended;
};

}  // namespace

TEST_F(Missions, CountsReachTheirKindReferenceAndMapUntilTheCompletionIsShown) {
    Live({2, 3, 721});
    // The first count has the right map and the wrong monster, the second the right monster and
    // the wrong map. Mission 2 asks for both.
    Count(Type::SpecificMonster, 1, 12, 1);
    Count(Type::SpecificMonster, 1, 11, 2);
    EXPECT_EQ(Row(2)->m_iProgress, 0) << "another monster, another map";
    Count(Type::SpecificMonster, 4, 11, 1);
    Count(Type::SpecificItem, 2, 101, 77);
    // Reaches the target of 3 exactly, which puts mission 721 into the complete list besides the
    // progress list.
    Count(Type::TotalMonster, 3, 0, 100);
    EXPECT_EQ(Row(2)->m_iProgress, 4);
    EXPECT_EQ(Row(3)->m_iProgress, 2) << "a mission of map 0 counts on any map";
    EXPECT_EQ(missions().m_pMissionProgressList, (std::vector{Row(2), Row(3), Row(721)}));
    EXPECT_EQ(missions().m_pMissionCompleteList, std::vector{Row(721)});

    // Gives the first mission in the list that is not yet marked as shown, so marking mission 2
    // moves on to mission 3.
    EXPECT_EQ(missions().GetCheckedMissionProgress(), Row(2));
    Row(2)->m_bCheckedProg = true;
    EXPECT_EQ(missions().GetCheckedMissionProgress(), Row(3));
    EXPECT_EQ(missions().GetCheckedMissionComplete(), Row(721));
    Row(721)->m_bCheckedComp = true;
    EXPECT_EQ(missions().GetCheckedMissionComplete(), nullptr);
    // Once the completion is marked as shown neither adding nor setting gets through: adding 5
    // would give 8 and setting would give 0, yet it stays 3.
    Count(Type::TotalMonster, 5, 0, 100);
    missions().SetActiveMissionData(Type::TotalMonster, 0, 0, 100, false);
    EXPECT_EQ(Row(721)->m_iProgress, 3) << "shown complete: frozen";

    // 4 + 1 = 5, and setting 5 afterwards leaves 5 where adding would give 10. The shown mark of
    // the progress is off again, so the mission is due to be shown anew.
    Count(Type::SpecificMonster, 1, 11, 1);
    missions().SetActiveMissionData(Type::SpecificMonster, 5, 11, 1, false);
    EXPECT_EQ(Row(2)->m_iProgress, 5) << "set, not added";
    EXPECT_FALSE(Row(2)->m_bCheckedProg);
    // The last argument asks for the target to be met in one go. 9 is short of 10, so the progress
    // falls back to 0 and does not keep the 9.
    missions().SetActiveMissionData(Type::SpecificMonster, 9, 11, 1, true);
    EXPECT_EQ(Row(2)->m_iProgress, 0) << "once-only short of the target";
}

TEST_F(Missions, TheServerTypeAndTheTutorialDecideWhatIsReserved) {
    Live({1, 4, 721, 6});
    // No sample mission has server type 3, so mission 6 is turned into one.
    Row(6)->m_iServerType = 3;
    Count(Type::ProductionGold, 1000);
    Count(Type::TotalStructure, 1);
    Count(Type::TotalMonster, 1, 0, 100);
    Count(Type::SellMask, 2);
    EXPECT_EQ(missions().m_pReservMissionList, (Progress{{1, 1000}})) << "type 0 every change; 1 and 2 short of the target, 3 never";
    // Missions 4 and 721 go from 1 to their target of 3 and are reserved now. Mission 1 is
    // reserved already, so its entry is overwritten with 1000 + 500 and keeps its place at the
    // front.
    Count(Type::TotalStructure, 2);
    Count(Type::TotalMonster, 2, 0, 100);
    Count(Type::ProductionGold, 500);
    EXPECT_EQ(missions().m_pReservMissionList, (Progress{{1, 1500}, {4, 3}, {721, 3}})) << "the last progress, in the first order";

    missions().m_pReservMissionList.clear();
    // The tutorial holds back the reservation but not the count: 1500 + 100 = 1600.
    Tutorial(true);
    Count(Type::ProductionGold, 100);
    Tutorial(false);
    EXPECT_EQ(Row(1)->m_iProgress, 1600);
    EXPECT_TRUE(missions().m_pReservMissionList.empty()) << "nothing during the tutorial";
}

TEST_F(Missions, CountsWithinASecondGoOutAsOneReportOnceTheClockHasRun) {
    Live({1, 4});
    // Nothing is reserved, so this half second must not count towards the first report.
    missions().Update(0.5f);
    EXPECT_EQ(missions().m_fRequestTime, 0.0f) << "the clock waits for a reservation";
    // Five steps of 0.0625 make 0.3125 and the next 0.5 makes 0.8125, still short of a second;
    // 0.1875 more gives exactly 1. These fractions add up without rounding in a float. A further
    // count updates the value but does not restart the clock.
    for (int i = 0; i < 5; ++i) {
        Count(Type::ProductionGold, 100);
        missions().Update(0.0625f);
    }
    missions().Update(0.5f);
    EXPECT_TRUE(Reports().empty());
    missions().Update(0.1875f);
    EXPECT_EQ(Reports(), std::vector{Report(R"("1":500)")});
    EXPECT_TRUE(missions().m_pReservMissionList.empty());
    // The report emptied the list, so the clock stands still again however much time passes.
    missions().Update(5.0f);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(Missions, TheEndOfARunReportsTypeOneAndDropsTypeTwoShortOfTheTarget) {
    // One of each case: 4 is type 1 and unfinished, 721 type 2 and finished, 722 type 2 and
    // unfinished, 1 type 0, and 10000 type 1 with its completion shown.
    Live({4, 721, 722, 1, 10000});
    Count(Type::TotalStructure, 1);
    Count(Type::TotalMonster, 3, 0, 100);
    Count(Type::TotalItem, 2, 0, 100);
    Row(10000)->m_bCheckedComp = true;
    // A copy, to prove that the end-of-run report leaves alone what waits for the clock: mission
    // 721, finished and reserved, still goes out that way.
    const Progress reserved = missions().m_pReservMissionList;
    missions().SaveMissionProgressAfterExplore();
    EXPECT_EQ(Reports(), std::vector{Report(R"("4":1)")}) << "type 1 whose completion is not shown, even short of its target";
    EXPECT_EQ(Row(722)->m_iProgress, 0);
    EXPECT_EQ(Row(721)->m_iProgress, 3);
    EXPECT_EQ(missions().m_pReservMissionList, reserved);

    // During the tutorial the report is held back, but the unfinished type 2 mission still loses
    // its progress.
    Tutorial(true);
    Count(Type::TotalItem, 2, 0, 100);
    missions().SaveMissionProgressAfterExplore();
    Tutorial(false);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Row(722)->m_iProgress, 0);

    // Mission 1 is type 0 and goes out by the clock, so the end-of-run report has nothing to
    // carry.
    Live({1});
    missions().SaveMissionProgressAfterExplore();
    EXPECT_EQ(Reports(), std::vector{Report("")}) << "sent when empty too";
}

TEST_F(Missions, AFailedReportGoesWithTheNextWithoutCountingAnyEventTwice) {
    Live({1, 4});
    Count(Type::ProductionGold, 100);
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("1":100)")});
    // The failed value is set aside for the next report. It is not reserved again, so it does not
    // start the clock by itself.
    m_ended[0](false);
    missions().Update(5.0f);
    EXPECT_TRUE(Reports().empty()) << "a failure alone does not start the clock";
    // A fresh reservation starts the clock. Its report lists the new values first and the failed
    // ones after them.
    Count(Type::TotalStructure, 3);
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("4":3,"1":100)")});
    m_ended[0](true);
    // Counting 0 changes no progress, but mission 4 is at its target and is reserved again. It
    // serves as a trigger that shows what else the next report would take along.
    Count(Type::TotalStructure, 0);
    missions().Update(1.0f);
    EXPECT_EQ(Reports(), std::vector{Report(R"("4":3)")}) << "delivered: not sent again";

    // A newer value waits or is on its way: the failed older one is not kept.
    Count(Type::ProductionGold, 50);
    // 100 + 50: a report carries the total so far and not the difference, which is why a lost
    // older value needs no repeat once a newer one exists.
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("1":150)")});
    // Copied, because the next call of Reports replaces m_ended.
    const auto older = m_ended[0];
    // Brings the total to 200 and reserves it before the report of 150 fails, so the failed value
    // is already out of date and is dropped.
    Count(Type::ProductionGold, 50);
    older(false);
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("1":200)")});
    const auto first = m_ended[0];
    Count(Type::ProductionGold, 50);
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("1":250)")});
    const auto second = m_ended[0];
    // The report of 200 fails while 250 is on its way, and 250 then arrives. Had 200 been kept,
    // the next report would send the server back to an older count.
    first(false);
    second(true);
    Count(Type::TotalStructure, 0);
    missions().Update(1.0f);
    EXPECT_EQ(Reports(), std::vector{Report(R"("4":3)")});

    // The end-of-run report takes them too, but not after three reports in a row failed to deliver
    // them; and a report that ends after the login's drop changes nothing.
    Count(Type::ProductionGold, 50);
    missions().Update(1.0f);
    // Called for its side effect: it moves the end signal of the report of 300 to m_ended, where
    // the next line fails it for the first time.
    Reports();
    m_ended[0](false);
    // The end-of-run report is the second try and the clock's report below the third. After the
    // third failure in a row the value is given up, so a report that is refused time after time
    // does not carry it for good.
    missions().SaveMissionProgressAfterExplore();
    ASSERT_EQ(Reports(), std::vector{Report(R"("4":3,"1":300)")});
    m_ended[0](false);
    Count(Type::TotalStructure, 0);
    missions().Update(1.0f);
    ASSERT_EQ(Reports(), std::vector{Report(R"("4":3,"1":300)")});
    m_ended[0](false);
    Count(Type::TotalStructure, 0);
    missions().Update(1.0f);
    EXPECT_EQ(Reports(), std::vector{Report(R"("4":3)")}) << "mission 1 failed three times";
    // The last report is still on its way when the manager goes. Its late failure must not put
    // anything into the manager that missions() gives afterwards.
    MissionManager::Destroy();
    m_ended[0](false);
    EXPECT_TRUE(missions().m_pFailedMissionList.empty());
}

TEST_F(Missions, AFreeChangeComesMoreThanADayAfterTheLastOne) {
    // The clock is in milliseconds and the stored change time in seconds, hence the three extra
    // zeros.
    const engine::ScopedFakeClock clock(1'700'000'000'000);
    // Static, so a value set by an earlier test would otherwise still be there.
    SubUtill::m_iServerTimeStamp = 0;
    // Exactly 86400 seconds have passed, which is not enough; one second more is.
    missions().m_iLastFreeMissionChangeTs = 1'700'000'000 - 86400;
    EXPECT_FALSE(missions().IsFreeChangeMission());
    missions().m_iLastFreeMissionChangeTs = 1'700'000'000 - 86401;
    EXPECT_TRUE(missions().IsFreeChangeMission());
}

TEST_F(Missions, ThePickIsWeightedByTheHoldingConditionsThatOfferIt) {
    Live({4});
    // Mission 1 is offered by two conditions that hold and mission 2 by one, which gives odds of 2
    // to 1. Mission 4 is live, 9999 has no row, and mission 3 hangs on fewer than 0 citizens,
    // which cannot be.
    missions().m_pOpenCondiList = {
        {OpenType::AllowEverything, 0, 0, {1, 2, 4}},
        {OpenType::AllowEverything, 0, 0, {1, 9999}},
        {OpenType::CitizenCntLess, 0, 0, {3}},
    };
    // A fixed seed makes the picks repeatable. Of 3000, about 2000 and 1000 are expected, with a
    // standard deviation near 26, so the margin of 100 is wide.
    engine::Random::Seed(7);
    std::map<std::int32_t, int> picks;
    for (int i = 0; i < 3000; ++i) ++picks[missions().PickNextMission(4)->m_iId];
    EXPECT_EQ(picks.size(), 2u) << "neither a live mission, nor one of a condition that does not hold, nor an id of no row";
    EXPECT_NEAR(picks[1], 2000, 100);
    EXPECT_NEAR(picks[2], 1000, 100);

    // Missions 1 and 2 are live as well now, so the conditions that hold offer nothing new.
    Live({4, 1, 2});
    EXPECT_EQ(missions().PickNextMission(4), nullptr) << "nothing to pick";
}

TEST_F(Missions, OpenConditionsReadTheWorld) {
    MapManager& maps = MapManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    const auto check = [&](OpenType type, std::int32_t ref1, std::int32_t ref2) { return missions().CheckOpenTypeCondition(type, ref1, ref2); };
    // The condition wants the first map open and the second still locked. The reversed pair fails,
    // and so does a second map that has no row.
    maps.GetMapData(1)->m_isLock = false;
    EXPECT_TRUE(check(OpenType::OpenedQuestId, 1, 2));
    EXPECT_FALSE(check(OpenType::OpenedQuestId, 2, 1));
    EXPECT_FALSE(check(OpenType::OpenedQuestId, 1, 99));

    InventoryManager::GetInst().m_iNowInventoryLevel = 1;
    InventoryManager::GetInst().AddItems(101, 5);
    // Holds while the free places are fewer than the reference: 30 - 5 = 25 is below 26 but not
    // below 25.
    EXPECT_TRUE(check(OpenType::RemainItemSpace, 26, 0)) << "30 places, 5 in use";
    EXPECT_FALSE(check(OpenType::RemainItemSpace, 25, 0));

    // Floor 2 (room 2, three levels) at level 1, floor 5 (the factory, two levels) at level 2.
    EXPECT_FALSE(check(OpenType::UnlockedWorkshop, 0, 0));
    rooms.GetRoomFloorData(2)->m_isLock = false;
    const auto factory = rooms.GetRoomFloorData(5);
    factory->m_isLock = false;
    // The factory is at its top level and has no upgrade left. Floor 2 can still go from level 1
    // to 3, so the total is 2: enough for a reference of 2, too few for 3.
    factory->m_iLevel = 2;
    EXPECT_TRUE(check(OpenType::UnlockedWorkshop, 0, 0));
    EXPECT_TRUE(check(OpenType::TotalPossibleUpgradeBuild, 2, 0));
    EXPECT_FALSE(check(OpenType::TotalPossibleUpgradeBuild, 3, 0));
    EXPECT_TRUE(check(OpenType::SpecificPossibleUpgradeBuild, 2, 2));
    EXPECT_FALSE(check(OpenType::SpecificPossibleUpgradeBuild, 5, 1));
    // Nobody lives in the shelter, and the comparison is strict: 0 is below 1 but not below 0.
    EXPECT_TRUE(check(OpenType::CitizenCntLess, 1, 0));
    EXPECT_FALSE(check(OpenType::CitizenCntLess, 0, 0));
    // Read from the rooms and not written as a number, so the check does not depend on the
    // sample's amounts. Both bounds are inclusive, as the range of a single value shows.
    const std::int32_t production = rooms.GetTotalProductionAmount();
    EXPECT_TRUE(check(OpenType::ProductionAmount, production, production));
    EXPECT_FALSE(check(OpenType::ProductionAmount, production + 1, production + 9));
    EXPECT_FALSE(check(static_cast<OpenType>(9), 0, 0));

    // Map 3 opens by 3 missions cleared (and a cure); map 2 by a floor, then by 3 missions too.
    EXPECT_TRUE(check(OpenType::OpenMissionQuestId, 2, 3)) << "map 1 open, map 2 locked behind no mission condition";
    // From here one thing changes before each check. Map 2 now asks for three cleared missions
    // itself and none are cleared yet.
    maps.GetMapData(2)->m_aUnlockCondition = {2};
    EXPECT_FALSE(check(OpenType::OpenMissionQuestId, 2, 3)) << "map 2 waits for its missions";
    PlayerManager::GetInst().m_iMissionClearCnt = 3;
    EXPECT_TRUE(check(OpenType::OpenMissionQuestId, 2, 3));
    maps.GetMapData(2)->m_isLock = false;
    EXPECT_FALSE(check(OpenType::OpenMissionQuestId, 2, 3)) << "map 2 open: map 3's mission condition is met already";
    // Two missions are one short of the three in condition 2, so map 3 waits for missions again
    // and the condition holds once more.
    PlayerManager::GetInst().m_iMissionClearCnt = 2;
    EXPECT_TRUE(check(OpenType::OpenMissionQuestId, 2, 3));
    EXPECT_FALSE(check(OpenType::OpenMissionQuestId, 2, 99));
}

TEST_F(Missions, AnswersSwapMissionsInPlace) {
    Live({1, 4, 721});
    Count(Type::TotalMonster, 3, 0, 100);
    // Mission 721 is finished and stands in the progress and complete lists. Closing it must take
    // it out of both and reset its count, or it would still be shown after the swap. Mission 722
    // takes its place in the live list.
    missions().ParseMissionChangeData(Request(R"({"closeId":721,"openId":722,"isFree":true})"));
    EXPECT_EQ(PlayerManager::GetInst().m_pMissionList, (std::vector{Row(1), Row(4), Row(722)}));
    EXPECT_EQ(Row(721)->m_iProgress, 0);
    EXPECT_TRUE(missions().m_pMissionProgressList.empty());
    EXPECT_TRUE(missions().m_pMissionCompleteList.empty());

    InventoryManager& inventory = InventoryManager::GetInst();
    // The reward arrives as JSON text inside a string here and as a plain object further down;
    // both have to be read.
    missions().ParseMissionUpdateData(Request(R"({"completeIds":[4],"openIds":[5]})"), *Answer(R"({"dailyMissionItem":"{\"itemId\":101,\"cnt\":7}"})"));
    EXPECT_EQ(PlayerManager::GetInst().m_pMissionList, (std::vector{Row(1), Row(5), Row(722)}));
    ASSERT_NE(inventory.GetItem(101), nullptr);
    EXPECT_EQ(inventory.GetItem(101)->m_iCount, 7);
    missions().ParseMissionUpdateData(Request(R"({"completeIds":[5],"openIds":[4]})"), *Answer(R"({"dailyMissionItem":{"itemId":101,"cnt":9}})"));
    EXPECT_EQ(inventory.GetItem(101)->m_iCount, 9) << "the count is set, not added";

    m_warnings.clear();
    // The first request opens a mission without a row, the second closes mission 5, which is no
    // longer live. Both are refused as a whole with one warning, so mission 1 is not closed
    // without a successor.
    missions().ParseMissionChangeData(Request(R"({"closeId":1,"openId":9999,"isFree":false})"));
    missions().ParseMissionChangeData(Request(R"({"closeId":5,"openId":3,"isFree":false})"));
    EXPECT_EQ(PlayerManager::GetInst().m_pMissionList, (std::vector{Row(1), Row(4), Row(722)})) << "an unknown or not-live mission changes nothing";
    EXPECT_EQ(m_warnings.size(), 2u);

    // The login list replaces the live one. An entry without a row and one without "cnt" are left
    // out, which leaves mission 2 with its progress of 6.
    missions().ParseMissionData(Answer(R"({"m":[{"missionId":2,"cnt":6},{"missionId":9999,"cnt":1},{"missionId":3}]})")->GetValue().AsMap().Find("m")->AsList());
    EXPECT_EQ(PlayerManager::GetInst().m_pMissionList, std::vector{Row(2)});
    EXPECT_EQ(Row(2)->m_iProgress, 6);
}

TEST_F(Missions, TextsShowTheTargetAndTheProgress) {
    // #1 marks where the target goes. The other words are pieces from which the texts of the mask
    // and pick-up missions are put together.
    for (const auto& [key, text] : {std::pair{"MISSION_TYPE_3", "Kill #1 monsters"}, std::pair{"MISSION_TYPE_8", "Survive #1"},
                                    std::pair{"MASK", "Mask"}, std::pair{"RARE", "Rare"}, std::pair{"ITEM", "item"},
                                    std::pair{"SELL_NUM", "sell #1"}, std::pair{"COLLECT_NUM", "collect #1"},
                                    std::pair{"NORMAL_GOODS_NUM", "pick up #1"}})
        AddText(key, text, text);
    // Built by hand without an id or a table row: kind, progress and target are all that these
    // texts are tested on.
    const auto mission = [](Type type, std::int32_t progress, std::int32_t target) {
        MissionManager::MissionData data;
        data.m_eMissionType = type;
        data.m_iProgress = progress;
        data.m_iMissionRef = target;
        return data;
    };
    // The progress is "done / target", with a unit for gold production and distance; the best time
    // shows the time reached alone. A kind that yields no text, such as the unknown 47, gives an
    // empty string but still its numbers.
    const struct {
        MissionManager::MissionData mission;
        std::string text;
        std::string progress;
    } cases[] = {
        {mission(Type::TotalMonster, 1, 30), "Kill 30 monsters", "1 / 30"},
        {mission(Type::BestTime, 75, 90), "Survive " + SubUtill::GetStringTimeBySecond(90), SubUtill::GetStringTimeBySecond(75)},
        {mission(Type::SellMask, 0, 2), "Mask item sell 2", "0 / 2"},
        {mission(Type::MaskRareGetItem, 0, 4), "Rare Mask item collect 4", "0 / 4"},
        {mission(Type::ExploreGetGold, 10, 500), LanguageManager::GetInst().GetText("NORMAL_GOODS") + " pick up 500", "10 / 500"},
        {mission(Type::ProductionGold, 1500, 3000), LanguageManager::GetInst().GetText("MISSION_TYPE_0", "3000"), "1500N / 3000N"},
        {mission(Type::BestDistance, 120, 500), LanguageManager::GetInst().GetText("MISSION_TYPE_7", "500"), "120m / 500m"},
        {mission(Type::SpecificItem, 1, 5), "", "1 / 5"},
        {mission(static_cast<Type>(47), 1, 5), "", "1 / 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(missions().GetMissionText(c.mission), c.text);
        EXPECT_EQ(missions().GetMissionProgressText(c.mission), c.progress);
    }
}

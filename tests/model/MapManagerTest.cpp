// Maps and themes on the sample bundle: the furthest open map, challenge and unlock conditions, the
// theme clear check, the selection, and the map, challenge-reward and expedition answers.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SocialManager.h"
#include "platform/Services.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// A text that does not parse is recorded as a failure and the test goes on with an empty value,
// since a helper that returns a value cannot use the fatal ASSERT forms.
platform::JsonValue Parse(const std::string& text) {
    const auto node = TovikJson::JsonTextParser().Parse(text);
    EXPECT_TRUE(node) << text;
    return node ? node->GetValue() : platform::JsonValue();
}

// Null when the text does not parse or its root is not an object. The tests dereference the result
// unchecked, so the text must be an object.
std::shared_ptr<TovikJson::JsonObjectCollection> Answer(const std::string& text) {
    return std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
}

// An "autoExplore" object.
std::string Expedition(int thema, int srl, int state, int start = 100) {
    // The refresh, return and total times are fixed, so that two expeditions differ in theme,
    // citizen, state and start alone. The 120 and 50 checked further down come from here.
    return R"({"themaId":)" + std::to_string(thema) + R"(,"characterSrl":)" + std::to_string(srl) + R"(,"characterState":)" +
           std::to_string(state) + R"(,"autoExploreStartTs":)" + std::to_string(start) +
           R"(,"autoExploreRefreshTs":110,"autoExploreReturnCompleteTs":120,"autoExploreTotalTs":50})";
}

// Sample maps: 100 -> 1 -> 2 -> 3 (themes 1, 1, 1, 2; bosses on 2 and 3), tower 1001 -> 1002
// (theme 3, boss on 1002). Map 2 needs condition 1 (a floor of room 2), map 3 conditions 2
// (3 missions cleared) and 3 (a cured mutant of job 1).
class Maps : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // A fatal failure inside LoadAll would end just that function; this form ends SetUp too,
        // and the test body is then skipped instead of running on half-loaded tables.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static MapManager& maps() { return MapManager::GetInst(); }
    // Gives the row the manager itself works on, so a test sets up a case by writing to it and
    // reads back what an answer changed.
    static std::shared_ptr<MapManager::MapData> Map(int id) { return maps().GetMapData(id); }
    static std::shared_ptr<MapManager::ThemaData> Thema(int id) { return maps().GetMapThemaData(id); }
    static void Open(std::initializer_list<int> ids) {
        for (const int id : ids) Map(id)->m_isLock = false;
    }
    // Puts a citizen with nothing but its id into the player's list. The list and the test share
    // the object, so what an answer writes to the citizen shows through the returned pointer.
    static std::shared_ptr<Own> Inside(std::int32_t srl) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
};

}  // namespace

TEST_F(Maps, TheFurthestOpenMapAndTheNextMap) {
    // Being listed is what opens a map, clear or not: map 1 comes with isClear false and is open
    // afterwards.
    maps().ParseMapData(Parse(R"([{"mapId":100,"isClear":true,"challengeTime":0,"star":0},)"
                              R"({"mapId":1,"isClear":false,"challengeTime":95,"star":2}])")
                            .AsList());
    EXPECT_FALSE(Map(1)->m_isLock);
    EXPECT_EQ(Map(1)->m_iNowChallengeRecord, 95);
    EXPECT_EQ(Map(1)->m_iNowStar, 2);
    EXPECT_TRUE(Map(100)->m_isClear);
    EXPECT_TRUE(Map(2)->m_isLock) << "maps not listed stay locked";
    // The walk goes from 100 to 1 and stops there, since map 2 is still locked.
    EXPECT_EQ(maps().GetLastOpenMapData(), Map(1));

    Map(1)->m_isLock = true;
    EXPECT_EQ(maps().GetLastOpenMapData(), Map(100));
    Open({1, 2});
    EXPECT_EQ(maps().GetNextMapData(Map(1)), Map(2));
    Open({3});
    EXPECT_EQ(maps().GetLastOpenMapData(), Map(3)) << "the chain ends at next id 0";

    // Maps 1, 2 and 3 are all open here, so a walk that stopped just at a locked map or at next id
    // 0 would run round 1, 2, 3 for good. Which map it gives is left open; that it returns one is
    // the point.
    Map(3)->m_iNextId = 1;  // a chain that loops still ends
    EXPECT_TRUE(maps().GetLastOpenMapData());
}

// Two rules are at work: a boss map's challenge needs the map itself to be clear, another map's
// needs its next map to be open. Map 2 has a boss, map 1 has none.
TEST_F(Maps, ChallengesOpen) {
    EXPECT_FALSE(maps().IsChallengeConditionCheck(*Map(2))) << "a boss map not clear";
    Map(2)->m_isClear = true;
    EXPECT_TRUE(maps().IsChallengeConditionCheck(*Map(2)));
    EXPECT_FALSE(maps().IsChallengeConditionCheck(*Map(1))) << "its next map is locked";
    Open({2});
    EXPECT_TRUE(maps().IsChallengeConditionCheck(*Map(1)));
    // A next id without a row must not block the challenge, or the last map of a chain could not
    // offer one.
    Map(1)->m_iNextId = 999;
    EXPECT_TRUE(maps().IsChallengeConditionCheck(*Map(1))) << "the next id names no map";
}

TEST_F(Maps, ThemesClearWhenAllTheirBossMapsAre) {
    // A boss rate above 0 is what makes a map count as a boss map, so theme 1 now waits for maps 1
    // and 2.
    Map(1)->m_iBossRate = 30;  // theme 1 has two boss maps now
    Map(2)->m_isClear = true;
    // No map belongs to theme 9, so there is no uncleared boss map to hold it back and the check
    // marks it clear.
    auto bossless = std::make_shared<MapManager::ThemaData>();
    bossless->m_iId = 9;
    maps().m_lThemaDataList.push_back(bossless);
    maps().ThemaClearCheck();
    EXPECT_FALSE(Thema(1)->m_isClear) << "one of two boss maps clear";
    EXPECT_TRUE(bossless->m_isClear) << "a theme without boss maps";
    EXPECT_FALSE(Thema(3)->m_isClear);

    Map(1)->m_isClear = true;
    maps().ThemaClearCheck();
    EXPECT_TRUE(Thema(1)->m_isClear);
    // The check sets the flag and does not take it away: a boss map that is no longer clear leaves
    // the theme as it was.
    Map(1)->m_isClear = false;
    maps().ThemaClearCheck();
    EXPECT_TRUE(Thema(1)->m_isClear) << "never back";
}

TEST_F(Maps, UnlockConditions) {
    PlayerManager& player = PlayerManager::GetInst();
    // Jobs 0 to 14, all with no cures yet, so that condition 3 finds its job and still fails until
    // a count is raised.
    for (int job = 0; job <= 14; ++job) player.list_CureList.push_back({job, 0});
    // Room reference 0 stands for any room, so condition 20 counts open floors across all of them
    // and asks for five.
    maps().m_lUnlockConditionDataList.push_back({.m_iId = 20, .m_iType = 1, .m_iRefId = 0, .m_iRef = 5});
    maps().m_lUnlockConditionDataList.push_back({.m_iId = 21, .m_iType = 4, .m_iRefId = 15, .m_iRef = 0});
    maps().m_lUnlockConditionDataList.push_back({.m_iId = 22, .m_iType = 9, .m_iRefId = 0, .m_iRef = 0});

    auto& floors = RoomManager::GetInst().m_lRoomFloorData;
    // Four open floors are one short of condition 20; the floor at index 5 then makes the fifth,
    // and as it belongs to room 2 it meets condition 1 as well.
    for (int i = 0; i < 4; ++i) floors[i]->m_isLock = false;
    EXPECT_FALSE(maps().ConditionCheck(20));
    floors[5]->m_isLock = false;
    EXPECT_TRUE(maps().ConditionCheck(20)) << "five unlocked floors of any rooms";
    EXPECT_TRUE(maps().ConditionCheck(1)) << "an unlocked floor of room 2";
    EXPECT_TRUE(maps().IsUnlockConditionCheck(*Map(2)));
    EXPECT_TRUE(maps().IsUnlockConditionCheck(*Map(1))) << "no conditions";

    // Map 3 needs both of its conditions. Three cleared missions meet condition 2 alone, and the
    // map stays shut until the cure of job 1 is counted too.
    EXPECT_FALSE(maps().IsUnlockConditionCheck(*Map(3)));
    player.m_iMissionClearCnt = 3;
    EXPECT_TRUE(maps().ConditionCheck(2));
    EXPECT_FALSE(maps().IsUnlockConditionCheck(*Map(3)));
    player.list_CureList[1].count = 1;
    EXPECT_TRUE(maps().IsUnlockConditionCheck(*Map(3)));

    // Job 15 is one past the end of the list. Although the condition asks for 0 cures, a job that
    // cannot be looked up fails it.
    EXPECT_FALSE(maps().ConditionCheck(21)) << "a job outside the cure list";
    EXPECT_FALSE(maps().ConditionCheck(22)) << "an unknown kind";
    EXPECT_FALSE(maps().ConditionCheck(77)) << "no such condition";
}

TEST_F(Maps, UnlockingTheLastLockedMapReportsTheAchievement) {
    SocialManager::GetInst().m_dAndroidMap["Achievement_8"] = "ach8";  // not among the mapped names of the build
    platform::Services::Games().SignIn([](bool, const std::string&) {});
    // Gives the sign-in time to finish before the first unlock answer comes in.
    platform::Services::Pump(0.05f);
    auto& games = platform::Services::Games();

    // Leaves maps 3 and 1002 locked, so that the achievement takes two unlock answers, one for the
    // main chain and one for the tower.
    Open({100, 1, 2, 1001, 1003, 1004, 1005, 1006, 1007, 1008});
    maps().ParseUnlockMapData(Parse(R"({"mapId":3})").AsMap());
    EXPECT_FALSE(Map(3)->m_isLock);
    games.ClearCalls();
    EXPECT_EQ(games.CountCalls("ReportProgress"), 0) << "tower map 1002 is still locked";
    maps().ParseUnlockMapData(Parse(R"({"mapId":1002})").AsMap());
    // The whole call list is compared, so a second report, or one under another name, would fail
    // here.
    EXPECT_EQ(games.Calls(), std::vector<std::string>{"ReportProgress ach8"});
}

TEST_F(Maps, ChallengeRewardsTaken) {
    // Theme 1's rewards: 1 (3 stars) and 2 (6 stars).
    maps().ParseChallengeReward(Parse(R"([{"themaId":1,"challengeReward":[2,9]},{"themaId":8,"challengeReward":[1]}])").AsList());
    // Taken by reference, so the later answer shows through it as well. Index 0 is reward 1 and
    // index 1 is reward 2; the 9 in the answer names no reward of theme 1 and is passed over.
    const auto& rewards = Thema(1)->m_lChallengeRewardData;
    EXPECT_FALSE(rewards[0].m_isGet);
    EXPECT_TRUE(rewards[1].m_isGet);
    // A claim answers with one object and a bare number where the login sends lists. It adds to
    // the rewards already taken.
    maps().ParseChallengeReward(Parse(R"({"themaId":1,"challengeReward":1})").AsMap());
    EXPECT_TRUE(rewards[0].m_isGet);
}

TEST_F(Maps, Selection) {
    maps().SetNowSelectMap(2);
    EXPECT_EQ(maps().GetNowSelectMap(), Map(2));
    // The earlier selection of map 2 is dropped, not kept, when the id is unknown.
    maps().SetNowSelectMap(999);
    EXPECT_EQ(maps().GetNowSelectMap(), nullptr) << "an id of no row selects none";
    maps().SetNowSelectThema(3);
    EXPECT_EQ(maps().GetNowSelectThema(), Thema(3));
}

// One citizen goes through the login list, the start, two updates and the end. The steps build on
// one another, so their order matters.
TEST_F(Maps, ExpeditionAnswers) {
    const auto explorer = Inside(31);
    explorer->m_iHp = 70;
    explorer->AddHaveItem(101, 1);
    auto floor = RoomManager::GetInst().GetRoomFloorData(2);
    floor->m_isLock = false;
    // The explorer is at work when the expedition starts, so the start has to free the slot and
    // reset its start time, or the citizen would be in two places.
    floor->m_dWorkSlotList[1] = explorer;
    explorer->m_iSlotStartTime = 1700000000;

    // The listed expedition belongs to citizen 40, so citizen 31 is still free to go.
    maps().ParseAutoExploresData(Parse("[" + Expedition(1, 40, 3) + "]").AsList());
    EXPECT_EQ(Thema(1)->m_iAECharacterSrl, 40);
    EXPECT_EQ(Thema(1)->m_iAECharacterState, 3);
    EXPECT_EQ(Thema(1)->m_iAERetrunCompleteTs, 120);
    EXPECT_EQ(Thema(1)->m_iAETotalExploreTs, 50);
    EXPECT_FALSE(maps().IsAutoExploreCharacter(31));

    // The answer's "character" has no id; the request's characterSrl says whose hp, rp and
    // experience to set.
    maps().ParseAutoExploreStartData(*Answer(R"({"character":{"hp":40,"rp":12,"exp":150},"autoExplore":)" + Expedition(2, 31, 1) + "}"),
                                     Parse(R"({"characterSrl":31,"themaId":2,"type":1})").AsMap());
    EXPECT_EQ(explorer->m_iHp, 40);
    EXPECT_EQ(explorer->m_iRp, 12);
    EXPECT_EQ(explorer->GetExp(), 150);
    EXPECT_TRUE(floor->m_dWorkSlotList.empty());
    EXPECT_EQ(explorer->m_iSlotStartTime, 0);
    EXPECT_TRUE(maps().IsAutoExploreCharacter(31));
    using Event = platform::OfferWallService::Event;
    EXPECT_EQ(platform::Services::OfferWall().Events(), (std::vector<Event>{{"", "CitizenLevelUp", "Type_ShelterEntry,Level_2", "", 0}}));

    // The second entry has no "character", which must be accepted: the explorer keeps what the
    // first entry gave.
    maps().ParseAutoExploresUpdateData(*Answer(R"({"autoExplores":[{"autoExplore":)" + Expedition(2, 31, 1, 200) +
                                               R"(,"character":{"exp":400,"items":[{"id":101,"cnt":2},{"id":3000000302,"cnt":1}]}},)"
                                               R"({"autoExplore":)" + Expedition(7, 31, 2) + "}]}"));
    EXPECT_EQ(Thema(2)->m_iAEStartTs, 200);
    EXPECT_EQ(explorer->GetExp(), 400);
    EXPECT_EQ(explorer->m_iHp, 40) << "exp without hp changes experience only";
    ASSERT_EQ(explorer->m_lHaveItem.size(), 2u);
    // One of item 101 was carried from the start and the update brings two.
    EXPECT_EQ(explorer->m_lHaveItem[0]->m_iCount, 3) << "added to what it carried";
    // This id is above 2,147,483,647, so it would be cut short in a signed 32-bit field.
    EXPECT_EQ(explorer->m_lHaveItem[1]->m_iSrl, 3000000302LL);
    EXPECT_EQ(platform::Services::OfferWall().Events().back().parameter1, "Type_AutoExplore,Level_3");

    // The single form of the update carries the expedition alone and leaves the citizen as it was.
    maps().ParseAutoExploreUpdateData(*Answer(R"({"autoExplore":)" + Expedition(2, 31, 2, 300) + "}"));
    EXPECT_EQ(Thema(2)->m_iAECharacterState, 2);

    // The end works from the request alone: its theme is reset to zeros and the citizen waits at
    // the gate.
    maps().ParseAutoExploreEndData(Parse(R"({"characterSrl":31,"themaId":2})").AsMap());
    EXPECT_EQ(explorer->m_iExploreWaitType, 2);
    EXPECT_EQ(Thema(2)->m_iAECharacterSrl, 0);
    EXPECT_EQ(Thema(2)->m_iAEStartTs, 0);
    EXPECT_EQ(Thema(2)->m_iAETotalExploreTs, 0);
    EXPECT_EQ(Thema(1)->m_iAECharacterSrl, 40) << "other themes keep theirs";
    EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList, (PlayerManager::CharacterList{explorer})) << "queued at the gate";
    EXPECT_EQ(explorer->m_lHaveItem.size(), 2u) << "a finished expedition brings its loot";
}

// Unlike a finished expedition, giving up costs the citizen its items and all but 1 hp; both ways
// lead to the same waiting list.
TEST_F(Maps, GivingUpBringsTheCitizenBackHurtAndEmptyHanded) {
    const auto explorer = Inside(32);
    explorer->m_iHp = 80;
    explorer->AddHaveItem(102, 4);
    maps().ParseAutoExploresData(Parse("[" + Expedition(2, 32, 3) + "]").AsList());
    maps().ParseAutoExploreGiveupData(Parse(R"({"characterSrl":32,"themaId":2})").AsMap());
    EXPECT_EQ(explorer->m_iHp, 1);
    EXPECT_TRUE(explorer->m_lHaveItem.empty());
    EXPECT_EQ(explorer->m_iExploreWaitType, 2);
    EXPECT_EQ(Thema(2)->m_iAECharacterSrl, 0);
    // A repeated answer finds the citizen queued already and must not add a second entry.
    maps().ParseAutoExploreGiveupData(Parse(R"({"characterSrl":32,"themaId":2})").AsMap());
    EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList.size(), 1u) << "queued once";

    maps().ParseAutoExploreEndData(Parse(R"({"characterSrl":77,"themaId":2})").AsMap());  // nobody inside: the theme alone
    maps().ParseAutoExploreStartData(*Answer(R"({"character":{"hp":5},"autoExplore":)" + Expedition(9, 77, 1) + "}"),
                                     Parse(R"({"characterSrl":77})").AsMap());
    // The start answer's hp of 5 was meant for citizen 77, whom the list lacks, and must not land
    // on anyone else.
    EXPECT_EQ(explorer->m_iHp, 1);
}

// The PvP state's answers on the sample bundle: the matched opponent, the opponent's shelter rebuilt
// from the floor templates (levels, gate HP, inside citizens in their slots, the kept enemy data),
// the raid's result for either side, the weekly ranking, and malformed answers changing nothing.
#include "model/PvPManager.h"
#include "model/RewardManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "platform/JsonWriter.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Never returns null: text that is no object records a failure and yields an empty object, so the
// callers can dereference the result in place.
std::shared_ptr<TovikJson::JsonObjectCollection> Answer(const std::string& text) {
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    EXPECT_TRUE(object) << text;
    return object ? object : std::make_shared<TovikJson::JsonObjectCollection>();
}

// Turns a value into text so that whole JSON trees can be compared in one check, key order
// included.
std::string Write(const platform::JsonValue& value) { return platform::JsonWriter::Write(value); }

// A server citizen record.
std::string Citizen(int srl, bool inside, int floor = 0, int slot = 0, bool explore = false) {
    // The key order matters: the attack test compares these same literals with the written enemy
    // data as text. The flags are bare true and false, not quoted, and a floor of 0 means the
    // citizen is placed nowhere.
    return R"({"srl":)" + std::to_string(srl) +
           R"(,"ownerSrl":0,"name":"N","rareType":1,"sexType":1,"skinColorId":1,"hairId":1,"faceId":1,"jobId":1,)"
           R"("grade":2,"con":1,"dex":1,"str":1,"luck":1,"pollutionLevel":0,"cureCnt":0,"exp":0,"hp":50,"rp":5,)"
           R"("shelterFloorId":)" + std::to_string(floor) + R"(,"shelterRoomSlot":)" + std::to_string(slot) +
           R"(,"shelterRoomTaskStartTs":0,"itemRecipeId":0,"isInside":)" + (inside ? "true" : "false") +
           R"(,"isExplore":)" + (explore ? "true" : "false") +
           R"(,"desireId":0,"desireCnt":0,"lastExploreMapId":0,"citizenNamedId":0})";
}

// Reduces a list to its ids in order, so one comparison checks who is in it, how many and in what
// sequence.
std::vector<std::int32_t> Serials(const PlayerManager::CharacterList& list) {
    std::vector<std::int32_t> serials;
    for (const auto& own : list) serials.push_back(own->m_iId);
    return serials;
}

// Works on the loaded sample bundle, because the opponent's shelter is built from that bundle's
// floor templates.
class PvP : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static PvPManager& pvp() { return PvPManager::GetInst(); }
    // The returned pointer is the one held in the player's list, so a test sees directly what a
    // parse does to that citizen.
    static std::shared_ptr<Own> OwnCitizen(std::int32_t srl) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
};

// Serves both as input and as part of the expected enemy data, so it must stay in the exact form
// the writer produces, without spaces.
const std::string kFloors = R"([{"shelterFloorId":1,"level":2},{"shelterFloorId":2,"level":3},{"shelterFloorId":5,"level":1}])";

}  // namespace

TEST_F(PvP, AMatchReadsTheOpponentAndNoMatchIsNone) {
    EXPECT_TRUE(pvp().ParsePvPMatchingData(*Answer(
        R"({"matched":{"user":{"srl":77,"name":"Rook","gold":1200,"bp":310,"insideCharacterCnt":9},)"
        R"("shelterRoomGateLevel":2,"shelterRoomGateEntryCharacterCnt":3,"roomCnt":6}})")));
    ASSERT_TRUE(pvp().m_pMachedData);
    const PvPManager::PvPUserData& found = *pvp().m_pMachedData;
    EXPECT_EQ(found.m_iUserSrl, 77);
    EXPECT_EQ(found.m_strName, "Rook");
    EXPECT_EQ(found.m_iGold, 1200);
    EXPECT_EQ(found.m_iBP, 310);
    EXPECT_EQ(found.m_iCitizenCount, 9);
    EXPECT_EQ(found.m_iGateLevel, 2);
    EXPECT_EQ(found.m_iGateCitizenCount, 3);
    EXPECT_EQ(found.m_iRoomCount, 6);

    for (const char* none : {R"({"matched":null})", "{}"}) {
        pvp().m_pMachedData = found;
        EXPECT_TRUE(pvp().ParsePvPMatchingData(*Answer(none))) << none;
        EXPECT_FALSE(pvp().m_pMachedData) << none;
    }
    pvp().m_pMachedData = found;
    // The user has only its serial. Such an answer fails as a whole, and it also clears the
    // opponent, rather than leaving the earlier one to be attacked.
    EXPECT_FALSE(pvp().ParsePvPMatchingData(*Answer(R"({"matched":{"user":{"srl":77}}})")));
    EXPECT_FALSE(pvp().m_pMachedData) << "an opponent that does not read is no opponent";
    // The single error belongs to the unreadable opponent; the two answers without one are a
    // normal outcome and report nothing.
    EXPECT_EQ(m_errors.size(), 1u);
}

TEST_F(PvP, AttackDataRebuildsTheOpponentsShelterFromTheFloorTemplates) {
    const auto mine = OwnCitizen(11);
    // Experience gained locally but not yet confirmed; the server's total of 350 replaces it, so
    // it must end at 0 and not be added on top.
    mine->m_iPlusExp = 40;
    RoomManager& rooms = RoomManager::GetInst();
    const std::int32_t ownGateHp = rooms.GetGateHp();
    // Four cases: 21 works on floor 2, 22 works on floor 5, 23 is inside by its flag but out
    // exploring and has no floor, and 24 is not inside and must be dropped.
    const std::string characters = "[" + Citizen(21, true, 2, 1) + "," + Citizen(22, true, 5, 1) + "," +
                                   Citizen(23, true, 0, 0, true) + "," + Citizen(24, false) + "]";
    // Serial 999 is not among the player's citizens and is passed over without failing the parse.
    // The gate HP of 5 is a decoy that must not show up in the result.
    ASSERT_TRUE(pvp().ParsePvPAttackData(*Answer(R"({"updateCharacters":[{"srl":11,"hp":40,"exp":350},{"srl":999,"hp":1}],)"
                                                 R"("enemy":{"shelterFloors":)" + kFloors + R"(,"characters":)" + characters +
                                                 R"(,"gateHp":5}})")));

    EXPECT_EQ(mine->m_iHp, 40);
    EXPECT_EQ(mine->GetExp(), 350);
    EXPECT_EQ(mine->m_iPlusExp, 0);

    // Six new floors: those named at their levels and unlocked, the rest locked at level 1.
    const RoomManager::FloorList& floors = pvp().m_lRoomFloorData;
    ASSERT_EQ(floors.size(), rooms.m_lOriginalRoomFloorData.size());
    // Compares each floor with its template: the fixed data must match, but the object must be a
    // different one, since levels, locks and slots written to a shared object would change the
    // template for later use.
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const auto& copy = *floors[i];
        const auto& original = *rooms.m_lOriginalRoomFloorData[i];
        EXPECT_NE(&copy, &original);
        EXPECT_EQ(copy.m_iId, original.m_iId);
        EXPECT_EQ(copy.m_iShelterRoomId, original.m_iShelterRoomId);
        EXPECT_EQ(copy.m_aUnlockConditionId, original.m_aUnlockConditionId);
        // Floors 1 and 2 were sent with levels 2 and 3. Floor 5 was sent with level 1, so only its
        // lock tells it from the floors that were not sent.
        const std::int32_t level = copy.m_iId == 1 ? 2 : copy.m_iId == 2 ? 3 : 1;
        EXPECT_EQ(copy.m_iLevel, level) << copy.m_iId;
        EXPECT_EQ(copy.m_isLock, copy.m_iId != 1 && copy.m_iId != 2 && copy.m_iId != 5) << copy.m_iId;
    }
    // One term for each of the three unlocked floors, 240 in all. Locked floors add nothing, which
    // is why an answer with no floors gives 0 further down.
    EXPECT_EQ(pvp().m_iGateHp, 200 + 30 + 10) << "the answer's own gate HP is not read";
    EXPECT_EQ(rooms.GetGateHp(), ownGateHp) << "the player's floors are untouched";
    // The opponent's workers must not land in the slots of the player's own floors, which have the
    // same ids.
    for (const auto& floor : rooms.m_lRoomFloorData) EXPECT_TRUE(floor->m_dWorkSlotList.empty());

    // The inside citizens only, in their slots; a factory worker without a recipe is idle.
    EXPECT_EQ(Serials(pvp().m_lCharacterList), (std::vector<std::int32_t>{21, 22, 23}));
    // An explorer is in both lists: still one of the inside citizens, and also listed as being
    // away.
    EXPECT_EQ(Serials(pvp().m_lExploreList), (std::vector<std::int32_t>{23}));
    EXPECT_TRUE(pvp().m_lWaitCharList.empty());
    const auto gold = RoomManager::GetRoomFloorData(floors, 2);
    const auto factory = RoomManager::GetRoomFloorData(floors, 5);
    ASSERT_EQ(gold->m_dWorkSlotList.size(), 1u);
    // The slot holds the same object as the citizen list, not a copy, so a change made through one
    // is seen through the other.
    EXPECT_EQ(gold->m_dWorkSlotList.at(1), pvp().m_lCharacterList[0]);
    EXPECT_TRUE(gold->m_dWorkSlotList.at(1)->m_isSlotStart);
    ASSERT_EQ(factory->m_dWorkSlotList.size(), 1u);
    EXPECT_FALSE(factory->m_dWorkSlotList.at(1)->m_isSlotStart);

    // The kept data is the filtered and computed form: citizen 24 is gone and the gate HP is 240,
    // not the 5 that was sent.
    EXPECT_EQ(Write(platform::JsonValue(pvp().m_pEnemyData)),
              R"({"characters":[)" + Citizen(21, true, 2, 1) + "," + Citizen(22, true, 5, 1) + "," + Citizen(23, true, 0, 0, true) +
                  R"(],"shelterFloors":)" + kFloors + R"(,"gateHp":240})");

    // A second parse (a replay's report) replaces everything.
    ASSERT_TRUE(pvp().ParsePvPAttackData(*Answer(R"({"enemy":{"shelterFloors":[],"characters":[]}})")));
    EXPECT_TRUE(pvp().m_lCharacterList.empty());
    EXPECT_TRUE(pvp().m_lExploreList.empty());
    EXPECT_EQ(pvp().m_iGateHp, 0);
    for (const auto& floor : pvp().m_lRoomFloorData) EXPECT_TRUE(floor->m_isLock && floor->m_dWorkSlotList.empty());
}

TEST_F(PvP, MalformedAttackDataChangesNothing) {
    const auto mine = OwnCitizen(11);
    mine->m_iHp = 7;
    // A good parse first, so that there is an opponent whose data each bad answer could damage.
    ASSERT_TRUE(pvp().ParsePvPAttackData(
        *Answer(R"({"enemy":{"shelterFloors":)" + kFloors + R"(,"characters":[)" + Citizen(21, true, 2, 1) + "]}}")));
    // A copy of the list, but of pointers: the later comparison fails even if the floors were
    // rebuilt with equal content.
    const auto floors = pvp().m_lRoomFloorData;
    const std::string enemy = Write(platform::JsonValue(pvp().m_pEnemyData));
    const std::string good = R"("characters":[)" + Citizen(22, true) + "]";
    const std::string noHp = R"("characters":[{"srl":22,"isInside":true,"shelterFloorId":0,"shelterRoomSlot":0}])";
    // In order: no enemy; an update without a serial; an update whose HP is text; an enemy without
    // floors; a citizen that is a number; a citizen record lacking most fields, HP among them.
    for (const std::string& bad : {std::string(R"({"updateCharacters":[{"srl":11,"hp":1}]})"),
                                   R"({"updateCharacters":[{"hp":1}],"enemy":{"shelterFloors":[],)" + good + "}}",
                                   R"({"updateCharacters":[{"srl":11,"hp":"x"}],"enemy":{"shelterFloors":[],)" + good + "}}",
                                   R"({"enemy":{)" + good + "}}",
                                   std::string(R"({"enemy":{"shelterFloors":[],"characters":[5]}})"),
                                   R"({"updateCharacters":[{"srl":11,"hp":1}],"enemy":{"shelterFloors":[],)" + noHp + "}}"}) {
        m_errors.clear();
        EXPECT_FALSE(pvp().ParsePvPAttackData(*Answer(bad))) << bad;
        EXPECT_FALSE(m_errors.empty()) << bad;
        // The first and last answers carry a valid update to 1 HP ahead of the part that fails.
        // Staying at 7 shows that updates are applied only once the whole answer has been read.
        EXPECT_EQ(mine->m_iHp, 7) << bad;
        EXPECT_EQ(Serials(pvp().m_lCharacterList), (std::vector<std::int32_t>{21})) << bad;
        EXPECT_EQ(pvp().m_lRoomFloorData, floors) << bad;
        EXPECT_EQ(pvp().m_iGateHp, 240) << bad;
        EXPECT_EQ(Write(platform::JsonValue(pvp().m_pEnemyData)), enemy) << bad;
    }
}

TEST_F(PvP, SavedStrikersAreTheRaidersInTheServersCitizenForm) {
    pvp().m_lBattleUnitList = {OwnCitizen(11), OwnCitizen(12)};
    pvp().SaveStrikers();
    ASSERT_EQ(pvp().m_pMyStrikers.Size(), 2u);
    EXPECT_EQ(Write(pvp().m_pMyStrikers[1]), Write(platform::JsonValue(pvp().m_lBattleUnitList[1]->ExportDictionary())));
    // Changing the raider alters a fresh export but not the saved one, so the saved form is a
    // snapshot and not a view of the live citizen.
    pvp().m_lBattleUnitList[0]->m_iHp = 1;  // the fight goes on; the saved form stays
    EXPECT_NE(Write(pvp().m_pMyStrikers[0]), Write(platform::JsonValue(pvp().m_lBattleUnitList[0]->ExportDictionary())));
}

TEST_F(PvP, BattleEndGivesTheLosersGoldAndItemsOnly) {
    const auto first = OwnCitizen(11), second = OwnCitizen(12);
    // Raider 11 takes two of item 101; raider 12 takes one of 102 and three of 101. Added up per
    // item that is 101: 2 + 3 = 5 and 102: 1, the totals expected in the stolen list.
    const std::string loot = R"("rewardGold":300,"takeItems":[{"itemId":101,"cnt":2,"characterSrl":11},)"
                             R"({"itemId":102,"cnt":1,"characterSrl":12},{"itemId":101,"cnt":3,"characterSrl":12}])";
    using Stolen = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        // liveWin is the outcome already held before the parse, and isWin the one expected after
        // it. They differ in both replay cases, where the answer decides.
        const char* name;
        bool isLive, liveWin;
        std::string answer;
        bool isWin;
        std::int32_t gold;
        Stolen stolen;
        bool raidersCarry;
    };
    const Stolen both{{101, 5}, {102, 1}};
    // A live raid keeps the outcome it holds; a replay reads it from the answer, also when it is
    // the text "False". Gold and items count when the gate fell: for a live raider that is a win,
    // for the player watching a replay as defender it is a loss.
    for (const Case& c : {Case{"live win", true, true, R"({"deltaBP":12,)" + loot + "}", true, 300, both, true},
                          Case{"live loss", true, false, R"({"deltaBP":-4,)" + loot + "}", false, 0, {}, false},
                          Case{"replay, gate held", false, false, R"({"isWin":true,"deltaBP":5,)" + loot + "}", true, 0, {}, false},
                          Case{"replay, gate broken", false, true, R"({"isWin":"False","deltaBP":-9,)" + loot + "}", false, 300, both,
                               false}}) {
        pvp().m_lBattleUnitList = {first, second};
        first->m_lHaveItem.clear();
        second->m_lHaveItem.clear();
        pvp().m_isWin = c.liveWin;
        // Leftovers of an earlier battle. The cases without loot expect 0 and an empty list, so
        // the parse must reset both and not just skip them.
        pvp().m_isRewardGold = 77;
        pvp().m_dStolenItemDic = {{999, 1}};
        ASSERT_TRUE(pvp().ParsePvPBattleEnd(*Answer(c.answer), c.isLive)) << c.name;
        EXPECT_EQ(pvp().m_isWin, c.isWin) << c.name;
        EXPECT_TRUE(pvp().m_isResultDeltaBP) << c.name;
        EXPECT_EQ(pvp().m_isRewardGold, c.gold) << c.name;
        EXPECT_EQ(pvp().m_dStolenItemDic, c.stolen) << c.name;
        // Each taken item goes to the raider named in its record, one for 11 and two for 12, but
        // only after a live win. A replay lists the loss and loads no one.
        EXPECT_EQ(first->m_lHaveItem.size(), c.raidersCarry ? 1u : 0u) << c.name;
        EXPECT_EQ(second->m_lHaveItem.size(), c.raidersCarry ? 2u : 0u) << c.name;
    }
    // The last case was a replay, so the raiders are empty-handed; the count of 2 after the next
    // parse therefore comes from that parse alone.
    ASSERT_EQ(second->m_lHaveItem.size(), 0u);
    pvp().m_isWin = true;
    ASSERT_TRUE(pvp().ParsePvPBattleEnd(*Answer("{" + loot + "}"), true));
    EXPECT_FALSE(pvp().m_isResultDeltaBP);
    // The flag says whether this answer carried a change. The number itself is still the -9 of the
    // last replay case, so it means something only while the flag is set.
    EXPECT_EQ(pvp().m_iResultDeltaBP, -9) << "no change carried: the last one stays";
    ASSERT_EQ(second->m_lHaveItem.size(), 2u);
    // Items keep the order of the answer, and each record stays its own item with its own count:
    // 102 first, then three of 101.
    EXPECT_EQ(second->m_lHaveItem[0]->m_iSrl, 102);
    EXPECT_EQ(second->m_lHaveItem[1]->m_iCount, 3);

    // A replay without its outcome, or an element that is no object, changes nothing.
    for (const auto& [bad, live] : {std::pair<std::string, bool>{R"({"rewardGold":1})", false},
                                    std::pair<std::string, bool>{R"({"takeItems":[7]})", true},
                                    std::pair<std::string, bool>{R"({"takeItems":[{"itemId":1,"cnt":1}]})", true}}) {
        EXPECT_FALSE(pvp().ParsePvPBattleEnd(*Answer(bad), live)) << bad;
        // Still the 300 and the totals of the good parse above. In the last two answers the bad
        // part is inside the item list, so nothing may be stored while that list is being read.
        EXPECT_EQ(pvp().m_isRewardGold, 300) << bad;
        EXPECT_EQ(pvp().m_dStolenItemDic, both) << bad;
    }
}

TEST_F(PvP, WeeklyRanksAreSortedAndTheOptionalPartsReplaced) {
    // Values from an earlier answer. This one has neither own rank nor previous season, so those
    // two must be emptied, while the best score stays at 450.
    pvp().m_iMyBestBp = 450;
    pvp().m_pNowSeasonMyRank = PvPManager::RankData{9, 9, 9, "old", 0};
    pvp().m_pPrevSeasonRankData = PvPManager::PrevSeasonRankData{4, 40};
    // The ranks arrive as 3, 1, 2 and must come out as 1, 2, 3. A country code that is null, as
    // for A, or absent, as for B, reads as 0.
    ASSERT_TRUE(pvp().ParsePvPRankData(*Answer(
        R"({"endTs":1700600000,"top5Ranks":[{"userSrl":3,"rank":3,"bp":100,"name":"C","countryCode":82},)"
        R"({"userSrl":1,"rank":1,"bp":300,"name":"A","countryCode":null},{"userSrl":2,"rank":2,"bp":200,"name":"B"}]})")));
    EXPECT_EQ(pvp().m_iNowSeasonEndTs, 1700600000);
    // A reference into the state and not a copy, so the check after the second parse sees the list
    // that parse left.
    const auto& top = pvp().m_lNowSeasonTop5RankList;
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].m_strName, "A");
    EXPECT_EQ(top[1].m_iSrl, 2);
    EXPECT_EQ(top[2].m_iRank, 3);
    EXPECT_EQ(top[2].m_iNationCode, 82);
    EXPECT_EQ(top[0].m_iNationCode, 0);
    EXPECT_EQ(top[1].m_iNationCode, 0);
    EXPECT_FALSE(pvp().m_pNowSeasonMyRank);
    EXPECT_EQ(pvp().m_iMyBestBp, 450);
    EXPECT_FALSE(pvp().m_pPrevSeasonRankData);

    // An own rank of 0 is accepted as a value and not taken for a missing rank. The best score
    // arrives with it and replaces 450.
    ASSERT_TRUE(pvp().ParsePvPRankData(*Answer(
        R"({"endTs":1,"top5Ranks":[],"myRanks":{"userSrl":5,"rank":0,"bp":20,"name":"Me","bestBp":610},)"
        R"("prevSeasonRewards":{"rank":12,"bp":380,"rewards":[{"type":1,"refId":0,"ref":"500"}]}})")));
    EXPECT_TRUE(top.empty());
    ASSERT_TRUE(pvp().m_pNowSeasonMyRank);
    EXPECT_EQ(pvp().m_pNowSeasonMyRank->m_iRank, 0);
    EXPECT_EQ(pvp().m_pNowSeasonMyRank->m_strName, "Me");
    EXPECT_EQ(pvp().m_iMyBestBp, 610);
    ASSERT_TRUE(pvp().m_pPrevSeasonRankData);
    EXPECT_EQ(pvp().m_pPrevSeasonRankData->m_iRank, 12);
    EXPECT_EQ(pvp().m_pPrevSeasonRankData->m_iBp, 380);
    ASSERT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 1u) << "the season's rewards go to the reveal";
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList[0].m_strRef, "500");

    // In order: no end time; a top entry with only its rank; an own rank without the best score.
    // The last two carry an end time of 2, yet it must remain 1, so nothing is stored until the
    // whole answer has been read.
    for (const char* bad : {R"({"top5Ranks":[]})", R"({"endTs":2,"top5Ranks":[{"rank":1}]})",
                            R"({"endTs":2,"top5Ranks":[],"myRanks":{"userSrl":5,"rank":1,"bp":2,"name":"Me"}})"}) {
        EXPECT_FALSE(pvp().ParsePvPRankData(*Answer(bad))) << bad;
        EXPECT_EQ(pvp().m_iNowSeasonEndTs, 1) << bad;
        EXPECT_EQ(pvp().m_iMyBestBp, 610) << bad;
        EXPECT_TRUE(pvp().m_pNowSeasonMyRank) << bad;
    }
}

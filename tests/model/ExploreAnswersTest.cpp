// The answers of a run on the sample bundle: the explorer taken out of its slot at the start, the
// run's outcome at its end (clears, rewards, loot, kills, rescues, maps, the tower's records and
// the end-of-run report), and the hand-in at the gate with its mission counts and new recipes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "engine/io/Settings.h"
#include "model/AnswerText.h"
#include "model/CharacterManager.h"
#include "model/CitizenJson.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/ModelRequests.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "model/InfinityShelterManager.h"
#include "platform/JsonWriter.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Type = MissionManager::MissionType;

std::vector<std::string>& SentRequests() {
    static std::vector<std::string> sent;
    return sent;
}

class ExploreAnswers : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        SentRequests().clear();
        ModelRequests::SetSender([](std::string api, platform::JsonMap body, ModelRequests::Ended) {
            SentRequests().push_back(api + " " + platform::JsonWriter::Write(body));
        });
        InfinityShelterManager::Instance()->shownCharacterList = {7, 8};
        m_warnings.clear();  // the tower found no user serial to name its files by
    }
    static PlayerManager& player() { return PlayerManager::GetInst(); }
    static CharacterManager& characters() { return CharacterManager::GetInst(); }
    static MapManager& maps() { return MapManager::GetInst(); }
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = CharacterManager::kGradeCitizen;
        player().m_lCharacterList.push_back(own);
        return own;
    }
    // A live mission of that kind, reference and map, with a far target.
    static std::shared_ptr<MissionManager::MissionData> Mission(Type type, std::int32_t refId = 0, std::int32_t questId = 0,
                                                                std::int32_t target = 1000) {
        auto mission = std::make_shared<MissionManager::MissionData>();
        mission->m_iId = static_cast<std::int32_t>(player().m_pMissionList.size()) + 1;
        mission->m_eMissionType = type;
        mission->m_iMissionRefId = refId;
        mission->m_iQuestId = questId;
        mission->m_iMissionRef = target;
        player().m_pMissionList.push_back(mission);
        return mission;
    }
    static std::vector<std::string> Sent() { return std::exchange(SentRequests(), {}); }
};

}  // namespace

TEST_F(ExploreAnswers, TheStartTakesTheExplorerOutOfItsSlotAndQueuesItOnlyWhenTold) {
    const auto own = Citizen(41);
    own->m_iHp = 10;
    own->m_iPlusHp = 5;
    own->m_isSlotStart = true;
    const auto floor = RoomManager::GetInst().GetRoomFloorData(2);
    floor->m_dWorkSlotList[1] = own;
    maps().SetNowSelectMap(2);
    characters().ParseExploreStart(*Answer(R"({"character":{"hp":70,"lastExploreMapId":1}})"), Request(R"({"characterSrl":41,"playType":2})"));
    EXPECT_EQ(own->m_iHp, 70);
    EXPECT_EQ(own->m_iPlusHp, 0);
    EXPECT_EQ(own->m_iLastQuestId, 1);
    EXPECT_TRUE(floor->m_dWorkSlotList.empty());
    EXPECT_EQ(player().m_pSelectCharacter, own);
    EXPECT_EQ(player().m_iLastQuestId, 2) << "the map selected for the run";
    EXPECT_TRUE(player().m_isChallengeExplore);
    EXPECT_TRUE(player().m_lExploreWaitList.empty()) << "no \"isExplore\"";
    EXPECT_EQ(own->m_iExploreWaitType, 0);

    for (int i = 0; i < 2; ++i)
        characters().ParseExploreStart(*Answer(R"({"character":{"isExplore":true}})"), Request(R"({"characterSrl":41,"playType":1})"));
    EXPECT_EQ(player().m_lExploreWaitList, CharacterManager::CharacterList{own}) << "queued once";
    EXPECT_EQ(own->m_iExploreWaitType, CharacterManager::kExploreWaitWalkUp);
    EXPECT_FALSE(player().m_isChallengeExplore);

    player().m_pSelectCharacter = nullptr;
    characters().ParseExploreStart(*Answer("{}"), Request(R"({"characterSrl":99,"playType":2})"));
    EXPECT_EQ(player().m_pSelectCharacter, nullptr);
    EXPECT_TRUE(player().m_isChallengeExplore);
}

TEST_F(ExploreAnswers, TheExitAppliesTheRunsOutcome) {
    const auto own = Citizen(41);
    own->m_lHaveItem.push_back(std::make_shared<ItemManager::Item>(101, 4));
    maps().SetNowSelectMap(2);
    maps().selectPlayType = MapManager::kPlayNormal;
    characters().ParseExploreExit(
        *Answer(R"({"challenge":{"time":80,"star":3},"clearRewards":[{"type":1,"refId":0,"ref":"50"}],"clearRewardsPackageId":7,)"
                R"("character":{"hp":33,"rp":4},"onPickupCharacters":[)" + CitizenJson(501, R"({"ownerSrl":41})") + "," +
                CitizenJson(502, R"({"ownerSrl":77})") + R"(],"maps":{"mapId":3,"isClear":false,"challengeTime":95,"star":2}})"),
        Request(R"({"characterSrl":41,"pickupItems":[{"itemId":302,"cnt":1},{"itemId":302,"cnt":1}],"killMonsterIds":[11]})"));
    const auto run = maps().GetMapData(2);
    const auto next = maps().GetMapData(3);
    EXPECT_EQ(run->m_iNowChallengeRecord, 80);
    EXPECT_EQ(run->m_iNowStar, 3);
    EXPECT_TRUE(run->m_isClear);
    EXPECT_TRUE(player().m_isClear);
    EXPECT_FALSE(player().m_isAllClear) << "boss map 3 is not cleared";
    EXPECT_EQ(RewardManager::GetInst().rewardPackageId, 7);
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 1u);
    EXPECT_EQ(own->m_iHp, 33);
    EXPECT_EQ(own->m_iRp, 4);
    ASSERT_EQ(own->m_lHaveItem.size(), 2u) << "one entry per pick-up, unmerged, the old loot gone";
    EXPECT_EQ(own->m_lHaveItem[1]->m_iSrl, 302);
    EXPECT_TRUE(MonsterManager::GetInst().m_lMonsterDataList[0].m_isKill);
    EXPECT_FALSE(MonsterManager::GetInst().m_lMonsterDataList[1].m_isKill);
    ASSERT_EQ(own->m_lRescueCharacter.size(), 1u) << "a rescue of no inside owner is dropped";
    EXPECT_EQ(own->m_lRescueCharacter[0]->m_iId, 501);
    EXPECT_FALSE(next->m_isLock);
    EXPECT_EQ(next->m_iNowChallengeRecord, 95);
    EXPECT_EQ(next->m_iNowStar, 2);
    EXPECT_EQ(InfinityShelterManager::Instance()->shownCharacterList.size(), 2u) << "the tower's records stay";
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(mission/progress {"cntPerId":{}})"}) << "the end-of-run report";
    EXPECT_TRUE(player().m_isEndExplore);

    m_warnings.clear();
    characters().ParseExploreExit(*Answer("{}"), Request(R"({"characterSrl":41})"));
    EXPECT_FALSE(player().m_isClear);
    EXPECT_EQ(RewardManager::GetInst().rewardPackageId, -1);
    EXPECT_EQ(own->m_iHp, 33) << "no \"character\": HP and RP stay";
    EXPECT_EQ(m_warnings.size(), 1u);
    EXPECT_TRUE(own->m_lHaveItem.empty());

    // Every active boss map cleared (the tower's floors are maps too), or none there at all; a
    // cleared tower floor drops the tower's records.
    maps().SetNowSelectMap(3);
    characters().ParseExploreExit(*Answer(R"({"clearRewards":[]})"), Request(R"({"characterSrl":99})"));
    EXPECT_FALSE(player().m_isAllClear) << "tower floors 1001 and 1002 have bosses";
    maps().selectPlayType = MapManager::kPlayTower;
    maps().SetNowSelectMap(1001);
    characters().ParseExploreExit(*Answer(R"({"clearRewards":[]})"), Request(R"({"characterSrl":99})"));
    EXPECT_FALSE(player().m_isAllClear) << "floor 1002 is left";
    maps().SetNowSelectMap(1002);
    characters().ParseExploreExit(*Answer(R"({"clearRewards":[]})"), Request(R"({"characterSrl":99})"));
    EXPECT_TRUE(player().m_isAllClear);
    EXPECT_TRUE(InfinityShelterManager::Instance()->shownCharacterList.empty()) << "the tower's records dropped";
    for (const auto& map : maps().m_lMapDataList) {
        map->m_isClear = false;
        if (map->m_iBossRate != 0) map->m_isActive = false;
    }
    maps().selectPlayType = MapManager::kPlayNormal;
    maps().SetNowSelectMap(1);
    characters().ParseExploreExit(*Answer(R"({"clearRewards":[]})"), Request(R"({"characterSrl":99})"));
    EXPECT_TRUE(player().m_isAllClear);
}

TEST_F(ExploreAnswers, TheHandInCountsTheLootByItsKindAndMap) {
    const auto before = Citizen(40);
    const auto own = Citizen(41);
    const auto behind = Citizen(42);
    before->m_iExploreWaitType = 1;
    behind->m_iExploreWaitType = 1;
    player().m_lExploreWaitList = {before, own, behind};
    own->m_iLastQuestId = 2;
    own->m_iDesireId = 4;  // rescue one mutant
    own->m_lHaveItem = {std::make_shared<ItemManager::Item>(302, 3), std::make_shared<ItemManager::Item>(104, 1)};
    const auto rescued = std::make_shared<Own>();
    const auto rescued2 = std::make_shared<Own>();
    own->m_lRescueCharacter = {rescued, rescued2};

    std::map<std::string, std::shared_ptr<MissionManager::MissionData>> m{
        {"mask", Mission(Type::SpecificItem, 302)},   {"recipe", Mission(Type::SpecificItem, 104)},
        {"rare", Mission(Type::RareGetItem)},         {"rare mask", Mission(Type::MaskRareGetItem)},
        {"masks", Mission(Type::MaskGetItem)},        {"normal", Mission(Type::NormalGetItem)},
        {"suits", Mission(Type::ClothGetItem)},       {"total", Mission(Type::TotalItem)},
        {"total map 1", Mission(Type::TotalItem, 0, 1)}, {"total map 2", Mission(Type::TotalItem, 0, 2)},
        {"rescue once", Mission(Type::RescueMutant, 0, 0, 3)}, {"rescues", Mission(Type::AccRescueMutant)},
    };
    characters().ParseReportExploreData(*Answer("{}"), Request(R"({"srl":41})"));
    const std::map<std::string, std::int32_t> counted{
        {"mask", 3},  {"recipe", 1}, {"rare", 3},        {"rare mask", 3},   {"masks", 3},       {"normal", 1},
        {"suits", 0}, {"total", 4},  {"total map 1", 0}, {"total map 2", 4}, {"rescue once", 0}, {"rescues", 2},
    };
    for (const auto& [name, count] : counted) EXPECT_EQ(m.at(name)->m_iProgress, count) << name;
    InventoryManager& inventory = InventoryManager::GetInst();
    ASSERT_NE(inventory.GetItem(302), nullptr);
    EXPECT_EQ(inventory.GetItem(302)->m_iCount, 3);
    EXPECT_EQ(inventory.GetItem(104), nullptr) << "recipe items are counted, not stored";
    EXPECT_TRUE(ItemManager::GetInst().GetItemData(302)->m_isCollect);
    EXPECT_FALSE(ItemManager::GetInst().GetItemData(104)->m_isCollect);

    EXPECT_EQ(player().m_lExploreWaitList, (CharacterManager::CharacterList{before, behind}));
    EXPECT_EQ(before->m_iExploreWaitType, 1);
    EXPECT_EQ(behind->m_iExploreWaitType, CharacterManager::kExploreWaitWalkUp);
    EXPECT_EQ(player().m_lWaitCharacterList, (CharacterManager::CharacterList{rescued, rescued2}));
    EXPECT_TRUE(own->m_lHaveItem.empty());
    EXPECT_TRUE(own->m_lRescueCharacter.empty());
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(character/desireIncrs {"desireCntPerSrl":{"41":1}})"}) << "the wish's goal, once";
    EXPECT_EQ(own->m_iDesireId, 0);

    m.at("rescue once")->m_iMissionRef = 2;
    own->m_lRescueCharacter = {rescued, rescued2};
    characters().ParseReportExploreData(*Answer("{}"), Request(R"({"srl":41})"));
    EXPECT_EQ(m.at("rescue once")->m_iProgress, 2) << "set to the rescues, kept at the target";
    EXPECT_EQ(m.at("rescues")->m_iProgress, 4);
}

TEST_F(ExploreAnswers, RecipesOfAHandInAreListedAsNewOnlyWhileAFactoryStands) {
    ItemManager& items = ItemManager::GetInst();
    const auto recipe = items.GetItemRecipeData(1);
    ASSERT_TRUE(recipe && recipe->m_isLock);
    characters().ParseReportExploreData(*Answer(R"({"onItemRecipeIds":[1,99]})"), Request(R"({"srl":99})"));
    EXPECT_FALSE(recipe->m_isLock);
    EXPECT_TRUE(items.m_lNewItemRecipeDataList.empty()) << "no factory floor";
    EXPECT_EQ(engine::Settings::GetInt(CharacterManager::kNewRecipeSetting), 1);
    EXPECT_EQ(m_warnings.size(), 1u) << "recipe 99 is skipped";

    recipe->m_isLock = true;
    RoomManager::GetInst().GetRoomFloorData(5)->m_isLock = false;
    characters().ParseReportExploreData(*Answer(R"({"onItemRecipeIds":[99,1]})"), Request("{}"));
    EXPECT_EQ(items.m_lNewItemRecipeDataList, std::vector{recipe}) << "no empty entry for the unknown id";
    characters().ParseReportExploreData(*Answer(R"({"onItemRecipeIds":[1]})"), Request("{}"));
    EXPECT_TRUE(items.m_lNewItemRecipeDataList.empty()) << "already learned";
}

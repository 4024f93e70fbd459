// The answers of the citizen requests on the sample bundle: the cure room's exit and steps, RP
// repair, equipment, the carried loot burnt or sold, production, names, wishes, experience, the
// level-up by gold and looks, with the leaderboard reports of those that change AP or DP.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "model/AnswerText.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/LiveMissions.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SignedInGames.h"
#include "platform/Services.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Mission = MissionManager::MissionType;

// Feeds hand-written answers and requests to CharacterManager's parse methods and checks what they
// leave behind in the shared managers. The request names the citizen or items, and the answer,
// where a method takes one, brings the new values. Citizen puts a citizen into one of the player's
// lists and hands back the same object, so a test sees every later change through its own pointer.
// Leaderboard calls pile up in the games service until ScoreReports drains them, so each count
// covers what happened since the previous drain and the order of those calls matters.
class CitizenAnswers : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // A fatal failure inside LoadAll leaves only LoadAll itself; the macro ends SetUp as well,
        // so no sign-in follows on half-loaded data.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        SignInToGameServices();
    }
    static PlayerManager& player() { return PlayerManager::GetInst(); }
    static CharacterManager& characters() { return CharacterManager::GetInst(); }
    // Sets only id, grade, rare type and Str; other fields keep their defaults, and checks such as
    // an RP still at 0 count on that. A null list means the inside list.
    static std::shared_ptr<Own> Citizen(std::int32_t srl, std::int32_t grade = CharacterManager::kGradeCitizen,
                                        CharacterManager::CharacterList* list = nullptr) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        own->m_pData->m_iRareType = 2;
        own->m_pData->m_iStr = 3;
        (list ? *list : player().m_lCharacterList).push_back(own);
        return own;
    }
    // A stack that isn't held comes back null and counts as 0, so this can't tell a missing stack
    // from an empty one.
    static std::int32_t CountOf(std::int64_t srl) {
        const auto stack = InventoryManager::GetInst().GetItem(srl);
        return stack ? stack->m_iCount : 0;
    }
    static std::size_t ScoreReports() {
        // Plain auto makes a copy here; a reference would show an empty record after ClearCalls.
        const auto calls = platform::Services::Games().Calls();
        platform::Services::Games().ClearCalls();
        return calls.size();
    }
};

}  // namespace

TEST_F(CitizenAnswers, ACuredMutantLeavesItsSlotAsACitizenAndWaitsOutside) {
    const LiveMissions missions{Mission::CureMutant};
    // The answer's "cureMutation" object is keyed by job as text: {"2":4} sets the entry with job
    // 2, which is index 1, to 4.
    player().list_CureList = {{.job = 1, .count = 0}, {.job = 2, .count = 0}};
    const auto mutant = Citizen(5, CharacterManager::kGradeMutant);
    mutant->m_lHaveItem.push_back(std::make_shared<ItemManager::Item>(101, 1));
    const auto floor = RoomManager::GetInst().GetRoomFloorData(3);
    // The slot and the player's list share one object, so leaving the room has to clear the slot
    // and move the list entry.
    floor->m_dWorkSlotList[1] = mutant;
    // A bystander: the size of 1 checked below means that serial 5 left the inside list and serial
    // 6 stayed.
    Citizen(6);
    characters().ParseCitizenChanageData(
        *Answer(R"({"character":{"rareType":3,"grade":2,"con":4,"dex":5,"str":6,"luck":7,"hp":90,"rp":20,"itemSuitId":201,)"
                R"("itemMaskId":0,"itemBotId":0},"cureMutation":{"2":4}})"),
        Request(R"({"characterSrl":5})"));
    EXPECT_TRUE(floor->m_dWorkSlotList.empty());
    EXPECT_EQ(mutant->m_pData->m_iGrade, 2);
    EXPECT_EQ(mutant->m_pData->m_iLuck, 7);
    EXPECT_TRUE(mutant->m_lHaveItem.empty());
    EXPECT_EQ(player().m_lCharacterList.size(), 1u);
    // Comparing these lists compares pointers, so this passes only if the very same object moved,
    // not a copy of it.
    EXPECT_EQ(player().m_lWaitCharacterList, CharacterManager::CharacterList{mutant});
    EXPECT_EQ(player().list_CureList[1].count, 4);
    EXPECT_EQ(missions[Mission::CureMutant], 1);
    // Fatal on purpose, since the next line reads element 0.
    ASSERT_EQ(platform::Services::OfferWall().Events().size(), 1u);
    EXPECT_EQ(platform::Services::OfferWall().Events()[0].parameter1, "Type_MutationChange,RareType3");

    // A malformed update changes nothing.
    const auto other = Citizen(7, CharacterManager::kGradeMutant);
    floor->m_dWorkSlotList[2] = other;
    // This character object holds nothing but a rareType. The slot, the grade and the mission
    // count must all stay as they were, so the answer has to be checked before the citizen is
    // moved.
    characters().ParseCitizenChanageData(*Answer(R"({"character":{"rareType":3}})"), Request(R"({"characterSrl":7})"));
    EXPECT_EQ(floor->m_dWorkSlotList.at(2), other);
    EXPECT_EQ(other->m_pData->m_iGrade, CharacterManager::kGradeMutant);
    EXPECT_EQ(missions[Mission::CureMutant], 1);
}

TEST_F(CitizenAnswers, CureStepsAndRpRepair) {
    const auto mutant = Citizen(5, CharacterManager::kGradeMutant);
    characters().ParseCureData(*Answer(R"({"character":{"cureCnt":2,"shelterRoomTaskStartTs":1700000500}})"), Request(R"({"characterSrl":5})"));
    EXPECT_EQ(mutant->m_iCureCount, 2);
    EXPECT_EQ(mutant->m_iSlotStartTime, 1700000500);

    const auto one = Citizen(1);
    const auto away = Citizen(2);
    // Citizen 2 is away because a map theme names its serial; nothing on the citizen itself is
    // set.
    MapManager::GetInst().m_lThemaDataList.at(0)->m_iAECharacterSrl = 2;
    characters().ParseCureRpData(Request(R"({"srl":1})"));
    EXPECT_EQ(one->m_iRp, characters().GetMaxRp(*one));
    // Guards the line above, which would also pass if both the RP and the maximum were 0.
    EXPECT_GT(one->m_iRp, 0);
    EXPECT_EQ(ScoreReports(), 2u);
    // Emptied again so that the repair of all citizens has something to fill.
    one->m_iRp = 0;
    characters().ParseAllCureRpData();
    EXPECT_EQ(one->m_iRp, characters().GetMaxRp(*one));
    EXPECT_EQ(away->m_iRp, 0) << "out on an expedition";
    EXPECT_EQ(mutant->m_iRp, 0) << "no citizen";
    EXPECT_EQ(ScoreReports(), 2u);
}

TEST_F(CitizenAnswers, EquipmentWornRemovedOrSentToTheInventory) {
    const LiveMissions missions{Mission::EquipMask, Mission::EquipCloth};
    const auto own = Citizen(3);
    InventoryManager::GetInst().AddItems(301, 1);
    // The request says what is worn by whom, the answer gives only the new RP. The itemType 3 is
    // the place that GetEquipItem(3) reads. The only piece of 301 moves from the inventory to the
    // citizen, hence the count of 0.
    characters().ParseEquipItem(*Answer(R"({"updateCharacter":{"rp":33}})"), Request(R"({"srl":3,"itemId":301,"isUnequip":false,"itemType":3})"));
    ASSERT_NE(own->GetEquipItem(3), nullptr);
    EXPECT_EQ(own->m_iRp, 33);
    EXPECT_EQ(CountOf(301), 0);
    EXPECT_EQ(missions[Mission::EquipMask], 1);
    EXPECT_EQ(ScoreReports(), 2u);

    characters().ParseEquipItem(*Answer(R"({"updateCharacter":{"rp":30}})"), Request(R"({"srl":3,"itemId":0,"isUnequip":true,"itemType":3})"));
    EXPECT_EQ(own->GetEquipItem(3), nullptr);
    EXPECT_EQ(CountOf(301), 1) << "taken off into the inventory";
    // Without this the count of 0 further down could not show that the next removal returns
    // nothing.
    InventoryManager::GetInst().MinusItem(301, 1);
    // Put on directly, not through ParseEquipItem, so the EquipMask mission stays at 1.
    own->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(301, 1));
    // With itemId 0 the flag decides where the worn item goes: isUnequip true returns it to the
    // inventory, false drops it.
    characters().ParseEquipItem(*Answer(R"({"updateCharacter":{"rp":30}})"), Request(R"({"srl":3,"itemId":0,"isUnequip":false,"itemType":3})"));
    EXPECT_EQ(own->GetEquipItem(3), nullptr);
    EXPECT_EQ(CountOf(301), 0) << "gone for good";
    EXPECT_EQ(missions[Mission::EquipMask], 1);
    // Drains the reports of the two removals, so the next count belongs to the failing request
    // alone.
    ScoreReports();

    characters().ParseEquipItem(*Answer(R"({"updateCharacter":{"rp":30}})"), Request(R"({"srl":99,"itemId":201,"isUnequip":false})"));
    EXPECT_EQ(ScoreReports(), 0u) << "no citizen to equip: nothing at all";
    EXPECT_EQ(m_warnings.size(), 1u);
}

TEST_F(CitizenAnswers, CarriedLootBurntOrSoldCountsOnlyWhatLeft) {
    const LiveMissions missions{Mission::SellItem, Mission::SellMaterial, Mission::SellMask};
    const auto own = Citizen(4);
    own->AddHaveItem(101, 2);
    own->AddHaveItem(102, 3);
    InventoryManager::GetInst().AddItems(101, 9);
    // Pairs are item id and count. Five of 101 are asked for but two are carried, so 2 count; 301
    // is not carried and counts 0. Item 101 moves both the SellItem and the SellMaterial mission.
    characters().ParseSellsHaveItem(Request(R"({"characterSrl":4,"items":[[101,5],[301,1]]})"));
    EXPECT_EQ(own->m_lHaveItem.size(), 1u);
    EXPECT_EQ(missions[Mission::SellItem], 2) << "two pieces of 101 were carried; no mask was";
    EXPECT_EQ(missions[Mission::SellMaterial], 2);
    EXPECT_EQ(missions[Mission::SellMask], 0);
    EXPECT_EQ(CountOf(101), 9) << "the inventory is not the citizen's loot";

    // Burning one of three leaves 2. The stack of 102 sits at index 0 because the emptied stack of
    // 101 was removed, and SellItem stays at 2 because burning is no sale.
    characters().ParseFuelsHaveItem(Request(R"({"characterSrl":4,"items":[[102,1]]})"));
    EXPECT_EQ(own->m_lHaveItem[0]->m_iCount, 2);
    EXPECT_EQ(missions[Mission::SellItem], 2);
    characters().ParseSellsHaveItem(Request(R"({"characterSrl":8,"items":[[102,1]]})"));
    EXPECT_EQ(missions[Mission::SellItem], 2) << "no such citizen";
}

TEST_F(CitizenAnswers, ProductionStartTakesTheRecipesMaterials) {
    // Recipe 1: 3 x 101 and 1 x 102.
    InventoryManager& inventory = InventoryManager::GetInst();
    // Enough for one start only: 5 - 3 leaves 2 of 101, and 1 - 1 leaves none of 102.
    inventory.AddItems(101, 5);
    inventory.AddItems(102, 1);
    const auto worker = Citizen(2);
    characters().ParseProductItemStart(*Answer(R"({"character":{"shelterRoomTaskStartTs":1700000600,"itemRecipeId":1}})"),
                                       Request(R"({"characterSrl":2})"));
    EXPECT_TRUE(worker->m_isSlotStart);
    EXPECT_EQ(worker->m_iSlotStartTime, 1700000600);
    EXPECT_EQ(worker->m_iProductItemRecipeId, 1);
    EXPECT_EQ(CountOf(101), 2);
    EXPECT_EQ(CountOf(102), 0);
    // The recipe wants 3 of 101 but 2 are left; the stack disappears instead of going negative.
    characters().ParseProductItemStart(*Answer(R"({"character":{"shelterRoomTaskStartTs":1,"itemRecipeId":1}})"),
                                       Request(R"({"characterSrl":77})"));
    EXPECT_EQ(inventory.GetItem(101), nullptr) << "taken whether or not the worker was found";
}

TEST_F(CitizenAnswers, ExperienceAndTheLevelUpByGold) {
    const auto own = Citizen(1);
    // Pending experience must be cleared once the answer's total of 320 is taken over, or
    // GetNowExp would add the 40 on top.
    own->m_iPlusExp = 40;
    characters().ParseUpdateExp(*Answer(R"({"character":{"exp":320,"hp":70,"rp":15,"shelterRoomTaskStartTs":1700000700}})"),
                                Request(R"({"characterSrl":1})"));
    EXPECT_EQ(own->GetExp(), 320);
    EXPECT_EQ(own->m_iHp, 70);
    EXPECT_EQ(own->m_iRp, 15);
    EXPECT_EQ(own->m_iPlusExp, 0);
    EXPECT_EQ(own->m_iSlotStartTime, 1700000700);
    EXPECT_EQ(ScoreReports(), 2u);

    // Starts at 1 so that a failure is seen to add to the count (1 to 2) and a success to reset it
    // to 0.
    player().m_iLevelUpFailCount = 1;
    characters().ParseGoldLevelUpData(*Answer(R"({"exp":320})"), Request(R"({"characterSrl":1})"));
    EXPECT_EQ(player().m_iLevelUpFailCount, 2) << "the same experience: a failed attempt";
    EXPECT_EQ(own->m_iHp, 70);
    EXPECT_EQ(own->m_iRp, 15);
    // 600 differs from the current 320, so the attempt counts as a success, which also fills HP
    // and RP to the maximum.
    characters().ParseGoldLevelUpData(*Answer(R"({"exp":600})"), Request(R"({"characterSrl":1})"));
    EXPECT_EQ(player().m_iLevelUpFailCount, 0);
    EXPECT_EQ(own->GetExp(), 600);
    EXPECT_EQ(own->m_iHp, characters().GetMaxHp(*own));
    EXPECT_EQ(own->m_iRp, characters().GetMaxRp(*own));
    EXPECT_GT(own->m_iHp, 70);
    // Covers both level-up calls, as nothing drained the record between them.
    EXPECT_EQ(ScoreReports(), 4u);
}

TEST_F(CitizenAnswers, NamesLooksWishesEventsAndTakingACitizenIn) {
    const auto own = Citizen(1);
    own->m_pData->m_iHairId = 5;
    own->m_pData->m_iFaceId = 6;
    characters().ParseChangeName(Request(R"({"srl":1,"name":"Noor"})"));
    EXPECT_EQ(own->m_pData->m_strName, "Noor");
    characters().ParseCustomizeCharacter(*Answer(R"({"character":{"hairId":2,"sexType":1}})"), Request(R"({"characterSrl":1})"));
    EXPECT_EQ(own->m_pData->m_iHairId, 2);
    EXPECT_EQ(own->m_pData->m_iSexType, 1);
    EXPECT_EQ(own->m_pData->m_iFaceId, 6) << "only the looks the answer holds";

    own->m_iDesireId = 3;
    own->m_iDesireCnt = 2;
    characters().ParseDesireReset(Request(R"({"srl":1})"));
    EXPECT_EQ(own->m_iDesireId, 0);
    EXPECT_EQ(own->m_iDesireCnt, 0);
    SubUtill::m_iServerTimeStamp = 0;
    characters().ParseCharacterDesire();
    // The clock is read again after the call, so one second may have passed.
    EXPECT_NEAR(player().m_iLastDesireTime, SubUtill::GetServerTime(), 1);

    characters().ParseRandomEvent(*Answer(R"({"rewardGold":250})"));
    EXPECT_EQ(characters().m_iRandomEventGold, 250);

    const auto waiting = Citizen(2, CharacterManager::kGradeCitizen, &player().m_lWaitCharacterList);
    // The same object must go from the waiting list to the end of the inside list.
    characters().ParseConvertInside(Request(R"({"srl":2})"));
    EXPECT_TRUE(player().m_lWaitCharacterList.empty());
    EXPECT_EQ(player().m_lCharacterList.back(), waiting);
    // The first drain in this test, so the two reports are the total for all the calls above.
    EXPECT_EQ(ScoreReports(), 2u);
}

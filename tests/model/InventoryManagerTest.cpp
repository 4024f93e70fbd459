// The inventory on the sample bundle: stacks by serial, counts over stacks, the levels, and the
// answers of selling, fuel, the workshop, decomposing and the factory.
#include <gtest/gtest.h>

#include <limits>

#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "model/AnswerText.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/LiveMissions.h"
#include "model/PlayerManager.h"

namespace {

using Mission = MissionManager::MissionType;

// The lobby's driver: the unlock checks and grade-up results it was given.
class FakeLobby : public engine::Component, public InventoryManager::SceneHost {
public:
    // Only counted, so a test can tell whether an answer added something to the inventory.
    void FloorUnlockStateCheck() override { ++checks; }
    void SetGradeUpSuccessResult(bool success) override { results.push_back(success); }
    // The tests never copy the lobby, so there is nothing to clone.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    int checks = 0;
    std::vector<bool> results;
};

// Sample items: materials 101, 102 (in the inventory's room), recipe 104 and box 105 (taking no
// room), suit 201, masks 301, 302, bot 401. Recipe 1 makes mask 302 of 3 x 101 and 1 x 102.
class Inventory : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static InventoryManager& inventory() { return InventoryManager::GetInst(); }
    // Gives 0 for a serial without a stack, which lets the tests check a removed stack and a count
    // in the same way.
    static std::int32_t CountOf(std::int64_t srl) {
        const auto stack = inventory().GetItem(srl);
        return stack ? stack->m_iCount : 0;
    }
    // The caller and the player's list share the object, so a test sees what a parser changes in
    // it. The srl is what a request names as characterSrl.
    static std::shared_ptr<CharacterManager::CharacterOwn> Citizen(std::int32_t srl) {
        auto own = std::make_shared<CharacterManager::CharacterOwn>();
        own->m_iId = srl;
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
};

}  // namespace

TEST_F(Inventory, StacksBySerialCountsAndLevels) {
    // A serial is experience x 10000 + item id, so these are 30101 and 40101: one item, but two
    // stacks.
    const std::int64_t exp3 = ItemManager::MakeSerial(3, 101);
    const std::int64_t exp4 = ItemManager::MakeSerial(4, 101);
    inventory().AddItems(exp3, 2);
    inventory().AddItems(exp3, 3);
    inventory().AddItems(exp4, 1);
    ASSERT_EQ(inventory().m_lItemInventory.size(), 2u) << "one stack per serial, in order of arrival";
    EXPECT_EQ(inventory().m_lItemInventory[0]->m_iSrl, exp3);
    EXPECT_EQ(CountOf(exp3), 5);
    // Adds up the stacks by item id, here 5 of serial 30101 and 1 of serial 40101.
    EXPECT_EQ(inventory().GetItemHaveCount(101), 6) << "every experience of the item";
    EXPECT_EQ(inventory().GetItemHaveCount(102), 0);

    // Neither the 500 recipes nor the 20 boxes count, so the room taken stays at the 6 pieces of
    // item 101.
    inventory().AddItems(104, 500);
    inventory().AddItems(105, 20);
    EXPECT_EQ(inventory().GetNowItemCount(), 6) << "a recipe and a box take no room";

    inventory().MinusItem(exp3, 5);
    EXPECT_EQ(inventory().GetItem(exp3), nullptr) << "at 0 the stack leaves";
    inventory().MinusItem(exp4, 7);
    EXPECT_EQ(inventory().GetItem(exp4), nullptr) << "past its count too";
    // A serial without a stack is ignored. Left over are the stacks of 104 and 105.
    inventory().MinusItem(999, 1);
    EXPECT_EQ(inventory().m_lItemInventory.size(), 2u);
    // On top of the 500 already there, a plain 32-bit sum would overflow, so the count is held at
    // 2147483647.
    inventory().AddItems(104, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CountOf(104), std::numeric_limits<std::int32_t>::max()) << "a count stops at its limit";

    // "inventory_levels": (1, 30, 100), (2, 40, 200), (3, 50, 0).
    ASSERT_NE(inventory().GetInventoryData(2), nullptr);
    EXPECT_EQ(inventory().GetInventoryData(2)->m_iCount, 40);
    EXPECT_EQ(inventory().GetInventoryData(2)->m_iUpgrade, 200);
    EXPECT_EQ(inventory().GetInventoryData(4), nullptr);
    EXPECT_EQ(inventory().GetMaxLevel(), 3);
}

TEST_F(Inventory, SellingCountsItsMissionsAndFuelOnlyRemoves) {
    const LiveMissions missions{Mission::SellItem, Mission::SellMask, Mission::SellMaterial, Mission::SellBot};
    inventory().AddItems(301, 3);
    inventory().AddItems(101, 5);
    // Each pair is a serial and a count. Missions advance by pieces and not by pairs: 3 masks and
    // 2 materials make 5 for SellItem, then 3 and 2 for the kinds.
    inventory().ParseSellsItem(Request(R"({"items":[[301,3],[101,2]]})"));
    EXPECT_EQ(CountOf(301), 0);
    EXPECT_EQ(CountOf(101), 3);
    EXPECT_EQ(missions[Mission::SellItem], 5);
    EXPECT_EQ(missions[Mission::SellMask], 3);
    EXPECT_EQ(missions[Mission::SellMaterial], 2);
    EXPECT_EQ(missions[Mission::SellBot], 0);

    // Bad elements are skipped one by one, so the valid pair still takes one piece of 101, from 3
    // to 2. The missions keep their values, since burning is no sale.
    inventory().ParseFuelItems(Request(R"({"items":[[101,1],"bad",[401]]})"));
    EXPECT_EQ(CountOf(101), 2);
    EXPECT_EQ(missions[Mission::SellItem], 5);
    EXPECT_EQ(m_warnings.size(), 2u) << "the elements that are no pair";
}

TEST_F(Inventory, LevelUpOfAnInventoryItemRecordsTheServedSerial) {
    const std::int64_t target = ItemManager::MakeSerial(2, 201);
    const std::int64_t levelled = ItemManager::MakeSerial(9, 201);
    // With 0 as the served serial, the item recorded as last upgraded is the one from the request,
    // 20201.
    inventory().ParseLevelUpItem(*Answer(R"({"changeUpgradeItemId":0})"), Request(R"({"upgradeItem":)" + std::to_string(target) + "}"));
    EXPECT_EQ(inventory().m_iLastUpgradedItemId, target);
    EXPECT_TRUE(inventory().m_lItemInventory.empty()) << "the workshop holds the target: nothing is added";

    // A served serial wins over the requested one: 90201 is recorded and one piece of it is added.
    inventory().ParseLevelUpItem(*Answer(R"({"changeUpgradeItemId":)" + std::to_string(levelled) + "}"),
                                 Request(R"({"upgradeItem":)" + std::to_string(target) + "}"));
    EXPECT_EQ(inventory().m_iLastUpgradedItemId, levelled);
    EXPECT_EQ(CountOf(levelled), 1);
    EXPECT_EQ(CountOf(target), 0) << "the parser removes nothing";
}

TEST_F(Inventory, LevelUpOfAWornItemReplacesItInPlaceWithoutTouchingTheInventory) {
    const auto citizen = Citizen(7);
    const std::int64_t levelled = ItemManager::MakeSerial(5, 301);
    for (const std::int64_t srl : {201, 301, 401}) citizen->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(srl, 1));
    inventory().AddItems(levelled, 2);  // an identical item of the player's, unrelated to the worn one

    // The characterSrl in the request sends the result to the citizen's equipment. The worn 301
    // becomes 50301 at the same index, the citizen's RP is taken from updateCharacter, and neither
    // the stacks nor the last upgraded serial change.
    inventory().ParseLevelUpItem(*Answer(R"({"changeUpgradeItemId":)" + std::to_string(levelled) + R"(,"updateCharacter":{"rp":44}})"),
                                 Request(R"({"characterSrl":7,"upgradeItem":301})"));
    ASSERT_EQ(citizen->m_lEquipItem.size(), 3u);
    EXPECT_EQ(citizen->m_lEquipItem[1]->m_iSrl, levelled) << "the mask keeps its place";
    EXPECT_EQ(citizen->m_iRp, 44);
    EXPECT_EQ(CountOf(levelled), 2) << "the inventory's own pieces stay";
    EXPECT_EQ(inventory().m_iLastUpgradedItemId, 0);
}

TEST_F(Inventory, GradeUpPassesItsResultToTheLobbysWorkshop) {
    const auto request = Request(R"({"upgradeItem":201})");
    // Runs without a lobby on purpose: the parser must cope with having nobody to tell. This
    // result is not kept for later, as the list below holds only the two that follow.
    inventory().ParseGradeUpItem(*Answer(R"({"changeUpgradeItemId":0,"upgradeSuccess":1})"), request);  // no lobby: nothing to tell
    auto* lobby = engine::GameObject::Create("SceneController")->AddComponent<FakeLobby>();
    inventory().ParseGradeUpItem(*Answer(R"({"changeUpgradeItemId":0,"upgradeSuccess":1})"), request);
    // Only 1 in upgradeSuccess means success, so 2 is passed on as false. The served 10201 is
    // added to the inventory, which causes the single check, while the answers with 0 add nothing.
    inventory().ParseGradeUpItem(*Answer(R"({"changeUpgradeItemId":10201,"upgradeSuccess":2})"), request);
    EXPECT_EQ(lobby->results, (std::vector<bool>{true, false}));
    EXPECT_EQ(inventory().m_iLastUpgradedItemId, 10201);
    EXPECT_EQ(lobby->checks, 1) << "the added piece has the lobby check its floor unlocks";
}

TEST_F(Inventory, DecompositionTakesOnePieceAndListsWhatItGave) {
    const LiveMissions missions{Mission::DecomItem, Mission::DecomMask, Mission::DecomCloth};
    inventory().AddItems(302, 2);
    // A leftover from an earlier decomposition. The list shows the latest answer only, so even an
    // answer without picks has to empty it.
    inventory().m_lDecomposeItemList.push_back(std::make_shared<ItemManager::Item>(101, 1));
    inventory().ParseDecomposeItem(*Answer(R"({"pickItemIds":[]})"), Request(R"({"id":302})"));
    EXPECT_TRUE(inventory().m_lDecomposeItemList.empty());
    EXPECT_EQ(CountOf(302), 1);
    EXPECT_EQ(missions[Mission::DecomItem], 1);
    EXPECT_EQ(missions[Mission::DecomMask], 1);

    inventory().AddItems(101, 1);
    // The picks are single pieces: two of 101 and one of 102. They become two list entries, while
    // the inventory's stack of 101 goes from 1 to 3.
    inventory().ParseDecomposeItem(*Answer(R"({"pickItemIds":[101,102,101]})"), Request(R"({"id":302})"));
    EXPECT_EQ(CountOf(302), 0);
    EXPECT_EQ(CountOf(101), 3);
    ASSERT_EQ(inventory().m_lDecomposeItemList.size(), 2u);
    EXPECT_EQ(inventory().m_lDecomposeItemList[0]->m_iCount, 2) << "merged by serial";
    EXPECT_EQ(inventory().m_lDecomposeItemList[1]->m_iSrl, 102);
    // One per decomposed piece, whatever it gave. The cloth mission stays at 0 because 302 is a
    // mask.
    EXPECT_EQ(missions[Mission::DecomItem], 2);
    EXPECT_EQ(missions[Mission::DecomCloth], 0);
}

TEST_F(Inventory, TheFactoryEndsItsWorkersTaskAndDeliversTheProduct) {
    const LiveMissions missions{Mission::MakeItem, Mission::MakeMask};
    const auto worker = Citizen(9);
    worker->m_isSlotStart = true;
    worker->m_iProductItemRecipeId = 1;
    // The product comes from the recipe in the request, and recipe 1 makes mask 302. The inventory
    // holds none of its materials here, so delivery does not depend on them. The new start time is
    // the one in the answer.
    inventory().ParseProductItem(*Answer(R"({"character":{"shelterRoomTaskStartTs":1700000300}})"),
                                 Request(R"({"characterSrl":9,"itemRecipeId":1})"));
    EXPECT_FALSE(worker->m_isSlotStart);
    EXPECT_EQ(worker->m_iSlotStartTime, 1700000300);
    EXPECT_EQ(worker->m_iProductItemRecipeId, 0);
    EXPECT_EQ(CountOf(302), 1);
    EXPECT_EQ(missions[Mission::MakeItem], 1);
    EXPECT_EQ(missions[Mission::MakeMask], 1);

    // The request is valid, but the answer has no character. The parser must find that out before
    // it delivers, or a second mask would appear.
    inventory().ParseProductItem(*Answer(R"({})"), Request(R"({"characterSrl":9,"itemRecipeId":1})"));
    EXPECT_EQ(CountOf(302), 1) << "a malformed answer changes nothing";
    EXPECT_EQ(m_warnings.size(), 1u);
}

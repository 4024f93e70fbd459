/*
 * Runs single table readers of CsvManager on shelter and item fixtures and checks the records they
 * leave in RoomManager, ItemManager and TutorialManager. Each test hands ReadTable a pointer to a
 * reader method and the asset to parse, so no full load is needed. The managers are singletons
 * shared by the whole process, which is why the fixture drops their contents around each test. The
 * floor table is the special case: one read fills three lists, two of which share their records.
 * The last test feeds broken tables and expects a precise fault and an empty holder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "model/ItemManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"

namespace {

using Ints = std::vector<std::int32_t>;

// Gives each test empty managers. The drop runs before the test, against leftovers of other suites
// in the same program, and again after it, so that nothing is passed on.
class ShelterTablesTest : public testing::Test {
protected:
    void SetUp() override { DropAll(); }
    void TearDown() override { DropAll(); }
    // Three managers are destroyed, but TutorialManager stays alive and loses only its floor list;
    // whatever else it holds is kept. Tests take their manager references after this has run.
    static void DropAll() {
        CsvManager::Destroy();
        RoomManager::Destroy();
        ItemManager::Destroy();
        TutorialManager::Instance()->m_lTutoRoomFloorData.clear();
    }
    // Reads the five shelter tables in one go. Levels and slots do not depend on the rooms being
    // read first, as the test with an unknown room id shows.
    static void ReadShelter() {
        ReadTable(&CsvManager::ShelterRoomSetting, TableAsset("shelter_rooms"));
        ReadTable(&CsvManager::ShelterRoomLevelsSetting, TableAsset("shelter_room_levels"));
        ReadTable(&CsvManager::ShelterRoomSlotsSetting, TableAsset("shelter_room_slots"));
        ReadTable(&CsvManager::ShelterDefaultFloorsSetting, TableAsset("shelter_floors"));
        ReadTable(&CsvManager::ShelterFloorsUnlockConditions, TableAsset("shelter_floors_unlock_conditions"));
    }
    // Reduces a level list to its level numbers, so that one comparison covers content, length and
    // order.
    static std::vector<int> Levels(const std::vector<RoomManager::RoomLevelData>& levels) {
        std::vector<int> out;
        for (const auto& level : levels) out.push_back(level.m_iLevel);
        return out;
    }
};

}  // namespace

TEST_F(ShelterTablesTest, ReadsRoomsWithTheirLevelsAndSlotsGroupedByRoom) {
    ReadShelter();
    const RoomManager& rooms = RoomManager::GetInst();

    ASSERT_EQ(rooms.m_lRoomsData.size(), 5u);
    // Index 2 is the third row, which holds room 3; the id is not the index.
    const auto& room = rooms.m_lRoomsData[2];
    EXPECT_EQ(std::tie(room.m_iId, room.m_iType, room.m_iTypeKind, room.m_iRelationJobId, room.m_iPlusHappiness,
                       room.m_iRelationAbilityType, room.m_iPlusExp),
              std::make_tuple(3, 2, 1, 4, 5, 6, 7));

    // Level rows of rooms 1, 3, 5, 3, 2, 4: each room's list keeps its rows in table order.
    ASSERT_EQ(rooms.m_dRoomLevelData.size(), 5u);
    // Room 3 owns the second and the fourth level row, with a row of room 5 between them. The
    // reader must therefore find the existing list again and append to it, and not start a new
    // group whenever the id changes.
    EXPECT_EQ(Levels(rooms.m_dRoomLevelData.at(3)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Levels(rooms.m_dRoomLevelData.at(5)), (std::vector<int>{1}));
    // Index 1 in the list of room 3 is its level 2.
    const auto& level = rooms.m_dRoomLevelData.at(3)[1];
    EXPECT_EQ(std::tie(level.m_iCreateGold, level.m_iPlusHappiness, level.m_iPlusCitizenLive, level.m_iUpgradeGold, level.m_iHp),
              std::make_tuple(35, 2, 0, 900, 15));
    EXPECT_EQ(level.m_aSlot, (Ints{1, 2}));
    EXPECT_EQ(level.m_strSkinName, "gold_2");
    EXPECT_EQ(rooms.m_dRoomLevelData.at(2)[0].m_iPlusCitizenLive, 4);

    ASSERT_EQ(rooms.m_dRoomSlotData.size(), 5u);
    const auto& gateSlots = rooms.m_dRoomSlotData.at(1);
    ASSERT_EQ(gateSlots.size(), 2u);
    // The direction is signed, and -1 must come through as it is.
    EXPECT_EQ(std::tie(gateSlots[1].m_iSlot, gateSlots[1].m_iAnimationtype, gateSlots[1].m_iDirection),
              std::make_tuple(2, 6, -1));
    // Exact comparison works for these floats, since 120.5 and 40 have exact binary forms.
    EXPECT_EQ(gateSlots[0].m_aPosition, (std::vector<float>{120.5f, 40.0f}));
    const auto& goldSlots = rooms.m_dRoomSlotData.at(3);
    ASSERT_EQ(goldSlots.size(), 2u) << "rows of room 2 lie between";
    EXPECT_EQ(goldSlots[0].m_iSlot, 1);
    EXPECT_EQ(goldSlots[1].m_iSlot, 2);

    ASSERT_EQ(rooms.m_lFloorUnlockConditionData.size(), 2u);
    // The second condition, with four different values, so that two swapped columns would show.
    const auto& condition = rooms.m_lFloorUnlockConditionData[1];
    EXPECT_EQ(std::tie(condition.m_iId, condition.m_iType, condition.m_iRefId, condition.m_iRef), std::make_tuple(2, 3, 10001, 1));
}

TEST_F(ShelterTablesTest, ARoomIdOfNoRoomIsStoredUnderItsKey) {
    // No rooms table has been read, so id 9 belongs to no room. The reader keys its rows by the id
    // in the cell and does not look the room up; it raises no fault. The position cell also shows
    // that an empty JSON array is accepted.
    ReadTable(&CsvManager::ShelterRoomSlotsSetting,
              {"shelter_room_slots", "shelterRoomId;slot;animationType;direction;position\r\n9;4;1;1;[]\r\n", true});
    ReadTable(&CsvManager::ShelterRoomLevelsSetting,
              {"shelter_room_levels",
               "shelterRoomId;level;productGold;plusHappiness;plusMaxInsideCharacterCnt;upgradeGold;hp;slots;skinName\r\n"
               "9;1;0;0;0;0;0;[];x\r\n",
               true});
    // at() throws for a missing key and so fails the test, where operator[] would insert an empty
    // entry.
    EXPECT_EQ(RoomManager::GetInst().m_dRoomSlotData.at(9).at(0).m_iSlot, 4);
    EXPECT_EQ(RoomManager::GetInst().m_dRoomLevelData.at(9).size(), 1u);
}

TEST_F(ShelterTablesTest, BothFloorListsShareTheirRecordsAndTheTutorialHasItsOwn) {
    ReadShelter();
    const RoomManager& rooms = RoomManager::GetInst();
    const auto& tutorial = TutorialManager::Instance()->m_lTutoRoomFloorData;
    ASSERT_EQ(rooms.m_lRoomFloorData.size(), 5u);
    ASSERT_EQ(rooms.m_lOriginalRoomFloorData.size(), 5u);
    ASSERT_EQ(tutorial.size(), 5u);

    // Four different numbers again: floor id 14, floor number 4, room 5 and a price of 5000.
    const auto& floor = *rooms.m_lRoomFloorData[3];
    EXPECT_EQ(std::tie(floor.m_iId, floor.m_iNowFloor, floor.m_iShelterRoomId, floor.m_iUnlockGold), std::make_tuple(14, 4, 5, 5000));
    EXPECT_EQ(floor.m_aUnlockConditionId, (Ints{1, 2}));
    for (std::size_t i = 0; i < rooms.m_lRoomFloorData.size(); ++i) {
        const auto& f = rooms.m_lRoomFloorData[i];
        // Both sides are shared pointers, so equality means one and the same object. The tutorial
        // list must hold other objects with the same ids.
        EXPECT_EQ(f, rooms.m_lOriginalRoomFloorData[i]) << "the same record in both lists";
        EXPECT_NE(f, tutorial[i]);
        EXPECT_EQ(tutorial[i]->m_iId, f->m_iId);
        // Level, lock and worker slots are play state: a floor starts at level 1, locked and
        // without workers.
        EXPECT_EQ(f->m_iLevel, 1);
        EXPECT_TRUE(f->m_isLock);
        EXPECT_TRUE(f->m_dWorkSlotList.empty());
    }

    // The const on rooms covers the lists but not the objects behind their shared pointers, so a
    // record can be changed here. The change must show through the second room list and must not
    // reach the tutorial's copy.
    rooms.m_lRoomFloorData[0]->m_iLevel = 3;
    rooms.m_lRoomFloorData[0]->m_isLock = false;
    // Indexing adds key 1 with a null pointer. That is enough to make the map non-empty, which is
    // all the check on the tutorial copy needs.
    rooms.m_lRoomFloorData[0]->m_dWorkSlotList[1] = nullptr;
    EXPECT_EQ(rooms.m_lOriginalRoomFloorData[0]->m_iLevel, 3);
    EXPECT_EQ(tutorial[0]->m_iLevel, 1);
    EXPECT_TRUE(tutorial[0]->m_isLock);
    EXPECT_TRUE(tutorial[0]->m_dWorkSlotList.empty());

    // Reading again builds new records: the level set to 3 above is back to 1, so changes made to
    // floors during play do not survive a reload of this table.
    ReadTable(&CsvManager::ShelterDefaultFloorsSetting, TableAsset("shelter_floors"));
    EXPECT_EQ(rooms.m_lRoomFloorData.size(), 5u) << "a second load replaces, not appends";
    EXPECT_EQ(tutorial.size(), 5u);
    EXPECT_EQ(rooms.m_lRoomFloorData[0]->m_iLevel, 1);
}

TEST_F(ShelterTablesTest, ReadsItemsRecipesAndGrades) {
    ReadTable(&CsvManager::ItemsSetting, TableAsset("items"));
    ReadTable(&CsvManager::ItemRecipesSetting, TableAsset("item_recipes"));
    ReadTable(&CsvManager::ItemGradeSetting, TableAsset("item_grades"));
    ReadTable(&CsvManager::ItemGradeMaterialSetting, TableAsset("item_grades_material"));
    const ItemManager& items = ItemManager::GetInst();

    ASSERT_EQ(items.m_lItemDataList.size(), 9u);
    // The item list holds pointers, hence the extra dereference here and in the loops below.
    const auto& mask = *items.m_lItemDataList[0];
    EXPECT_EQ(std::tie(mask.m_iId, mask.m_iType, mask.m_iGrade, mask.m_iGradeLevel, mask.m_iUseGrade, mask.m_iGradesMaterialId),
              std::make_tuple(1, 3, 2, 4, 5, 1));
    EXPECT_EQ(mask.m_strResName, "mask_1");
    EXPECT_EQ(mask.m_aDecomposeCountRate, (IntGrid{{1, 70}, {2, 30}}));
    EXPECT_EQ(mask.m_aDecomposeItemRate, (IntGrid{{101, 60}, {102, 40}}));
    // The fifth item shows that an item may have no decompose data; its grid is then empty.
    EXPECT_TRUE(items.m_lItemDataList[4]->m_aDecomposeCountRate.Empty());
    // Flags read 1 as true and every other value as false: isSell 2 is not sellable.
    struct Flags {
        // The expected flags of one item. Items are searched by id, so this list does not depend
        // on the order of rows in the table.
        int id;
        // This order must match the order of the members in the comparison below, because the
        // values are matched by position alone.
        bool sell, show, pillage, event, ad, daily, inven;
    } flags[] = {
        {1, true, true, false, false, false, false, true},   {4, false, false, false, true, false, false, true},
        {101, true, true, true, false, false, false, true},  {102, false, true, true, false, true, false, true},
        {103, true, false, false, false, false, true, true}, {104, true, true, false, false, false, false, false},
    };
    for (const Flags& f : flags) {
        const auto it = std::find_if(items.m_lItemDataList.begin(), items.m_lItemDataList.end(),
                                     [&](const auto& item) { return item->m_iId == f.id; });
        // The iterator may be dereferenced only once it is known not to be the end; a missing item
        // ends the test here and names its id.
        ASSERT_NE(it, items.m_lItemDataList.end()) << f.id;
        const auto& item = **it;
        EXPECT_EQ(std::tie(item.m_isSell, item.m_isCollectionShow, item.m_isPillage, item.m_isEvent, item.m_isAD, item.m_isDaily,
                           item.m_isInven),
                  std::tie(f.sell, f.show, f.pillage, f.event, f.ad, f.daily, f.inven))
            << "item " << f.id;
    }
    // Collecting is play state, so a loaded item is not collected, including those whose show flag
    // is set.
    for (const auto& item : items.m_lItemDataList) EXPECT_FALSE(item->m_isCollect) << item->m_iId;

    ASSERT_EQ(items.m_lItemRecipeDataList.size(), 2u);
    const auto& recipe = *items.m_lItemRecipeDataList[0];
    EXPECT_EQ(std::tie(recipe.m_iId, recipe.m_iRecipeIemId, recipe.m_iProductItemId, recipe.m_iNeedTime, recipe.m_iNeedGold),
              std::make_tuple(1, 105, 2, 600, 100));
    EXPECT_EQ(recipe.m_aNeedItems, (IntGrid{{101, 2}, {102, 1}})) << "item 101 twice, item 102 once";
    // Recipes start locked, like the floors.
    for (const auto& r : items.m_lItemRecipeDataList) EXPECT_TRUE(r->m_isLock);

    ASSERT_EQ(items.m_lItemGrade.size(), 4u);
    // Index 3 has id 7, so the ids of this table have gaps and cannot serve as positions.
    const auto& grade = items.m_lItemGrade[3];
    EXPECT_EQ(std::tie(grade.m_iId, grade.m_iType, grade.m_iGrade, grade.m_iGradeLevel, grade.m_iSellGold, grade.m_iClearRuby,
                       grade.m_iSellFuel, grade.m_iExpWeight, grade.m_iMaterialExpWeight, grade.m_iGoldWeight),
              std::make_tuple(7, 4, 2, 3, 80, 8, 5, 12, 6, 1));

    ASSERT_EQ(items.m_lItemGradeMat.size(), 3u);
    const auto& material = items.m_lItemGradeMat[1];
    EXPECT_EQ(std::tie(material.m_iId, material.m_iITemLevel, material.m_iNeedGold, material.m_iUpgradePer),
              std::make_tuple(1, 2, 200, 70));
    // Each inner array pairs an item id with a count, the same form as the needed items of a
    // recipe.
    EXPECT_EQ(material.m_aNeedKitCount, (IntGrid{{101, 2}, {102, 1}}));
}

TEST_F(ShelterTablesTest, ReadsSuitsMasksAndBotsWithTheirLevels) {
    // Suits, masks and bots each have a base table and a level table, and the two go into separate
    // lists.
    ReadTable(&CsvManager::ItemSuitsSetting, TableAsset("item_suits"));
    ReadTable(&CsvManager::ItemSuitsLevelSetting, TableAsset("item_suits_levels"));
    ReadTable(&CsvManager::ItemMasksSetting, TableAsset("item_masks"));
    ReadTable(&CsvManager::ItemMaskLevelSetting, TableAsset("item_masks_levels"));
    ReadTable(&CsvManager::ItemBotsSetting, TableAsset("item_bots"));
    ReadTable(&CsvManager::ItemBotLevelSetting, TableAsset("item_bots_levels"));
    const ItemManager& items = ItemManager::GetInst();

    ASSERT_EQ(items.m_lItemSuitDataList.size(), 2u);
    const auto& suit = items.m_lItemSuitDataList[0];
    // The eight numbers are all different, so a bonus read from a neighbouring column would fail
    // the check.
    EXPECT_EQ(std::tie(suit.m_iId, suit.m_iSuitItemId, suit.m_iCon, suit.m_iDex, suit.m_iLuck, suit.m_iStr, suit.m_iPlusSpeed,
                       suit.m_iPlusRp),
              std::make_tuple(1, 201, 7, 2, 3, 4, 5, 6));
    // The flag words are accepted in upper and in lower case. The same column refuses the number
    // 1, as the test of faulting tables shows, while the flags of the items table are numbers.
    EXPECT_TRUE(suit.m_isSexSharing) << "TRUE";
    EXPECT_FALSE(items.m_lItemSuitDataList[1].m_isSexSharing) << "false";

    ASSERT_EQ(items.m_lItemMaskDataList.size(), 1u);
    const auto& mask = items.m_lItemMaskDataList[0];
    EXPECT_EQ(std::tie(mask.m_iId, mask.m_iMaskItemId, mask.m_iCon, mask.m_iDex, mask.m_iLuck, mask.m_iStr, mask.m_iPlusSpeed,
                       mask.m_iPlusRp),
              std::make_tuple(1, 301, 2, 3, 4, 5, 6, 7));

    ASSERT_EQ(items.m_lItemBotDataList.size(), 1u);
    const auto& bot = items.m_lItemBotDataList[0];
    EXPECT_EQ(std::tie(bot.m_iId, bot.m_iBotItemId, bot.m_iAttackDamage, bot.m_iMissileId), std::make_tuple(1, 3, 10, 2));
    // EXPECT_FLOAT_EQ allows the small rounding differences that reading decimal text into a float
    // can bring.
    EXPECT_FLOAT_EQ(bot.m_fDetectRagne, 4.5f);
    EXPECT_FLOAT_EQ(bot.m_fAttackDelay, 0.75f);

    ASSERT_EQ(items.m_lItemSuitLevelDataList.size(), 3u);
    const auto& suitLevel = items.m_lItemSuitLevelDataList[2];
    // A level row is told apart by grade and level together: index 2 is grade 2 at level 1, so the
    // level alone would be ambiguous.
    EXPECT_EQ(std::tie(suitLevel.m_iGrade, suitLevel.m_iLevel, suitLevel.m_iPlusRp), std::make_tuple(2, 1, 3));
    ASSERT_EQ(items.m_lItemMaskLevelDataList.size(), 2u);
    const auto& maskLevel = items.m_lItemMaskLevelDataList[1];
    EXPECT_EQ(std::tie(maskLevel.m_iGrade, maskLevel.m_iLevel, maskLevel.m_iPlusRp), std::make_tuple(3, 2, 4));
    ASSERT_EQ(items.m_lItemBotLevelDataList.size(), 2u);
    const auto& botLevel = items.m_lItemBotLevelDataList[1];
    EXPECT_EQ(std::tie(botLevel.m_iGrade, botLevel.m_iLevel, botLevel.m_iPlusDmg), std::make_tuple(1, 2, 3));
}

TEST_F(ShelterTablesTest, AFaultingTableLeavesItsHolderEmpty) {
    // The counting functions below capture these references, so they must be declared before the
    // cases.
    const RoomManager& rooms = RoomManager::GetInst();
    const ItemManager& items = ItemManager::GetInst();
    const TableFaultCase cases[] = {
        {&CsvManager::ItemSuitsSetting, TableAsset("item_suits", "faults/item_suits_flag_word.csv"), 3, "sexSharing",
         "not True or False (cell \"1\")", [&] { return items.m_lItemSuitDataList.size(); }},
        {&CsvManager::ShelterDefaultFloorsSetting, TableAsset("shelter_floors", "faults/shelter_floors_no_room.csv"), 2,
         "shelterRoomId", "the header has no such column",
         [&] {
             // One reader fills three lists. Their sizes are added up because the sum is 0 only
             // when none of them kept a record.
             return rooms.m_lRoomFloorData.size() + rooms.m_lOriginalRoomFloorData.size() +
                    TutorialManager::Instance()->m_lTutoRoomFloorData.size();
         }},
        {&CsvManager::ShelterRoomLevelsSetting,
         {"shelter_room_levels",
          "shelterRoomId;level;productGold;plusHappiness;plusMaxInsideCharacterCnt;upgradeGold;hp;slots;skinName\r\n"
          "3;1;20;1;0;300;10;[1];gold_1\r\n3;2;35;2;0;900;15;;gold_2\r\n",
          true},
         3, "slots", "not a JSON array (cell \"\")", [&] { return rooms.m_dRoomLevelData.size(); }},
        {&CsvManager::ShelterRoomSlotsSetting,
         {"shelter_room_slots", "shelterRoomId;slot;animationType;direction;position\r\nx;1;1;1;[0,0]\r\n", true}, 2,
         "shelterRoomId", "not a 32-bit integer (cell \"x\")", [&] { return rooms.m_dRoomSlotData.size(); }},
        {&CsvManager::ItemsSetting,
         {"items", ReadTableFixture("items.csv") + "5;1;1;1;2;res;[];[];yes;1;1;0;0;0;1;0\r\n", true}, 11, "isSell",
         "not an integer flag (cell \"yes\")", [&] { return items.m_lItemDataList.size(); }},
        {&CsvManager::ItemRecipesSetting,
         {"item_recipes", "id;recipeItemId;productItemId;needItems;needSecs;needGold\r\n1;105;2;[[101,2,1]];600;100\r\n", true}, 2,
         "needItems", "inner array 1 has more than 2 values (cell \"[[101,2,1]]\")",
         [&] { return items.m_lItemRecipeDataList.size(); }},
    };
    for (const TableFaultCase& c : cases) ExpectTableFault(c);
}
